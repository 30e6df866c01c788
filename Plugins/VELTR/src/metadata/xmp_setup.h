// The XMP library's time in the process. Main thread only.
#pragma once

namespace veltr {
namespace VELTRUtils {

// Loads and initialises it once. Throws XMP_Error when it is not to be had.
bool EnsureXMPInitialized();

}  // namespace VELTRUtils

// For the unload: a static's destructor would free the library under the loader's lock.
void ReleaseXMP();

}  // namespace veltr
