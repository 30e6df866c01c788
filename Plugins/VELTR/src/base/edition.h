// The host's edition, and how it presents itself to the services.
#pragma once

#include "platform/mipns/mip_context.h"

namespace veltr {

enum class ProductKind { kUnknown = 0, kReader = 1, kFull = 2 };

// Both do nothing for null. The application id is the edition's OAuth client id.
void FillApplicationInfoFullEdition(mipns::ApplicationInfo* info);
void FillApplicationInfoReaderEdition(mipns::ApplicationInfo* info);

namespace VELTRUtils {

ProductKind GetProductKind();

// A host that names no product counts as the full edition.
inline bool IsReaderEdition() { return GetProductKind() == ProductKind::kReader; }

mipns::ApplicationInfo GetApplicationInfo();

}  // namespace VELTRUtils
}  // namespace veltr
