#include "standins/host/documents/sample.h"

#include "standins/host/documents/stream_content.h"
#include "standins/host/documents/syntax.h"

namespace standin {

UniqueDocument NewSampleDocument(std::string_view title, std::string_view text) {
  using Dict = NoxObjRec::Dict;
  using Name = NoxObjRec::Name;
  auto objects = std::make_unique<NoxDocRec>();

  objects->trailer->Put("Info", objects->NewIndirect(Dict{}))
      .Put("Title", NoxObjRec::String{std::string(title)});
  NoxObjRec& root = objects->trailer->Put("Root", objects->NewIndirect(Dict{}));
  root.Put("Type", Name{"Catalog"});

  NoxObjRec& page = objects->NewIndirect(Dict{});
  NoxObjRec& pages = root.Put("Pages", objects->NewIndirect(Dict{}));
  pages.Put("Type", Name{"Pages"});
  pages.Put("Kids", NoxObjRec::Array{&page});
  pages.Put("Count", int64_t{1});

  page.Put("Type", Name{"Page"});
  page.Put("Parent", pages);
  NoxObjRec& a4 = page.Put("MediaBox", NoxObjRec::Array{});
  for (const int64_t edge : {0, 0, 595, 842}) a4.Append(edge);
  NoxObjRec& font = page.Put("Resources", Dict{}).Put("Font", Dict{}).Put("F1", Dict{});
  font.Put("Type", Name{"Font"});
  font.Put("Subtype", Name{"Type1"});
  font.Put("BaseFont", Name{"Helvetica"});
  page.Put("Contents",
           objects->NewStream("BT /F1 18 Tf 72 740 Td " + StringSyntax(text) + " Tj ET\n"));
  return std::make_unique<Document>(std::move(objects));
}

std::vector<std::string> AllContent(NoxDocRec& objects) {
  std::vector<std::string> content;
  for (NoxObjRec* object : Reachable(*objects.trailer)) {
    if (const auto* string = object->If<NoxObjRec::String>()) {
      content.push_back(string->bytes);
    } else if (object->Type() == NoxType::kStream) {
      content.push_back(ReadContent(*object, NoxStreamMode::kDecrypted));
    }
  }
  return content;
}

}  // namespace standin
