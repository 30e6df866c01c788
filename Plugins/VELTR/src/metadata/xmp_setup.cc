/*
 * Initialises the XMP library on demand and remembers only success, so the next call repeats a
 * failed attempt.
 */
#include "metadata/xmp_setup.h"

#include "xmp/client.h"
#include "xmp/library.h"

namespace veltr {
namespace {

bool gInitialized = false;

}  // namespace

bool VELTRUtils::EnsureXMPInitialized() {
  if (!gInitialized) gInitialized = TXMPMeta::Initialize();
  return gInitialized;
}

void ReleaseXMP() {
  gInitialized = false;
  UnloadXMPLibrary();
}

}  // namespace veltr
