#include "base/document_name.h"

namespace veltr::VELTRUtils {
namespace {

constexpr char kUnnamedDocument[] = "MySamplePDF.pdf";

}  // namespace

std::string GetDocumentFileName(ViewDoc /*view*/) { return kUnnamedDocument; }

}  // namespace veltr::VELTRUtils
