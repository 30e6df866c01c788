#pragma once

namespace veltr {

// Has the host serve the table of model/exported_table.h. False when it does not; may raise.
bool ExportVELTRHFT();

}  // namespace veltr
