#include "standins/host/documents/pages.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace standin {
namespace {

Page Inherit(NoxObjRec* node, const Page& parent) {
  const auto attribute = [&](std::string_view key, NoxObjRec* inherited) {
    NoxObjRec& own = node->Get(key);
    return own.IsNull() ? inherited : &own;
  };
  return {node, attribute("Resources", parent.resources), attribute("MediaBox", parent.mediaBox),
          attribute("CropBox", parent.cropBox), attribute("Rotate", parent.rotate)};
}

[[noreturn]] void ThrowDamaged() {
  throw HostError(kHostErrGeneral, "the document's page tree is damaged");
}

}  // namespace

std::vector<Page> PagesOf(const NoxDocRec& objects) {
  NoxObjRec* none = &NoxObjRec::Null();
  std::vector<Page> pending = {
      Inherit(&objects.Root().Get("Pages"), {none, none, none, none, none})};
  std::unordered_set<const NoxObjRec*> branches;
  std::vector<Page> pages;
  while (!pending.empty()) {
    const Page node = pending.back();
    pending.pop_back();
    if (node.dict->Type() != NoxType::kDict) ThrowDamaged();

    if (const auto* kids = node.dict->Get("Kids").If<NoxObjRec::Array>()) {
      if (!branches.insert(node.dict).second) ThrowDamaged();
      std::transform(kids->rbegin(), kids->rend(), std::back_inserter(pending),
                     [&](NoxObjRec* kid) { return Inherit(kid, node); });
    } else if (node.dict->Get("Type").IsName("Pages")) {
      ThrowDamaged();
    } else {
      pages.push_back(node);
    }
  }
  return pages;
}

}  // namespace standin
