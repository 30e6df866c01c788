/*
 * Tells the Reader from the full edition by the host's "Product" setting, and fills in the
 * application id, name and version to match. GetApplicationInfo picks one of the two fill
 * functions, which share the version and differ in client id and name.
 */
#include "base/edition.h"

#include <string_view>

#include "base/settings.h"
#include "host/tables.h"
#include "platform/morvane/core.h"

namespace veltr {
namespace {

constexpr char kApplicationVersion[] = "24.3.0";

}  // namespace

void FillApplicationInfoFullEdition(mipns::ApplicationInfo* info) {
  if (info) *info = {settings::kFullClientId, "Quarn Morvane", kApplicationVersion};
}

void FillApplicationInfoReaderEdition(mipns::ApplicationInfo* info) {
  if (info) *info = {settings::kReaderClientId, "Quarn Morvane Reader", kApplicationVersion};
}

ProductKind VELTRUtils::GetProductKind() {
  const char* product = gCoreHFT->GetConfiguration(gCoreHFT->atoms.FromString("Product"));
  if (!product) return ProductKind::kUnknown;
  // Only the exact text "Reader" selects the Reader; another value, even an empty one, counts as
  // full.
  return std::string_view(product) == "Reader" ? ProductKind::kReader : ProductKind::kFull;
}

mipns::ApplicationInfo VELTRUtils::GetApplicationInfo() {
  mipns::ApplicationInfo info;
  (IsReaderEdition() ? FillApplicationInfoReaderEdition : FillApplicationInfoFullEdition)(&info);
  return info;
}

}  // namespace veltr
