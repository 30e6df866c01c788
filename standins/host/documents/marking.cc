// A marked page's content is: a guard that saves the graphics state, the page's own streams, a
// guard that restores the state, and one stream for each marking. Every stream of the host's says
// so in its dictionary, and the page's own are never touched, so all can be taken off again.
#include "standins/host/documents/marking.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "standins/host/documents/document.h"
#include "standins/host/documents/marking_layout.h"
#include "standins/host/documents/pages.h"
#include "standins/host/documents/stream_content.h"
#include "standins/host/documents/syntax.h"
#include "standins/host/gate.h"
#include "standins/host/values/texts.h"

namespace standin {
namespace {

using Array = NoxObjRec::Array;
using Dict = NoxObjRec::Dict;
using Name = NoxObjRec::Name;

constexpr char kRoleKey[] = "MorvaneMarking";
constexpr char kGuardRole[] = "Guard";
constexpr const char* kRoles[] = {"Header", "Footer", "Watermark"};  // By MarkingKind.
constexpr const char* kResourceCategories[] = {"Font", "ExtGState"};
constexpr char kWatermarkOpacity[] = "0.35";

std::string RoleOf(MarkingKind kind) { return kRoles[static_cast<size_t>(kind)]; }

// A marking's font and its graphics state both go by this name.
std::string ResourceName(MarkingKind kind) { return "Morvane" + RoleOf(kind); }

auto HasRole(std::string role) {
  return [role = std::move(role)](const NoxObjRec* stream) {
    return stream->Get(kRoleKey).IsName(role);
  };
}

bool IsMarkingStream(const NoxObjRec* stream) {
  return !stream->Get(kRoleKey).IsNull() && !stream->Get(kRoleKey).IsName(kGuardRole);
}

NoxObjRec* NewContent(NoxDocRec& objects, std::string role, std::string operators) {
  NoxObjRec& stream = objects.NewStream(std::move(operators));
  stream.Put(kRoleKey, Name{std::move(role)});
  return &stream;
}

// A copy, since several pages may share one array.
Array ContentsOf(const Page& page) {
  NoxObjRec& contents = page.dict->Get("Contents");
  if (const Array* streams = contents.If<Array>()) return *streams;
  return contents.Type() == NoxType::kStream ? Array{&contents} : Array{};
}

void SetContents(const Page& page, Array streams) {
  if (streams.empty()) {
    page.dict->Remove("Contents");
  } else if (streams.size() == 1) {
    page.dict->Put("Contents", *streams.front());
  } else {
    page.dict->Put("Contents", std::move(streams));
  }
}

std::string Repeat(std::string_view text, size_t count) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}

// Whatever state the page's content leaves behind, the markings find the initial one.
void AddGuards(NoxDocRec& objects, Array& streams) {
  std::string content;
  for (NoxObjRec* stream : streams) {
    // What the host cannot decode is taken to be well nested.
    if (stream->Type() == NoxType::kStream) content += TryDecode(*stream).value_or("") + "\n";
  }
  const Nesting nesting = MeasureNesting(content);
  streams.insert(streams.begin(),
                 NewContent(objects, kGuardRole, Repeat("q\n", nesting.strayRestores + 1)));
  streams.push_back(NewContent(objects, kGuardRole,
                               (nesting.openText ? "\nET\n" : "\n") +
                                   Repeat("EMC\n", nesting.openSequences) +
                                   Repeat("Q\n", nesting.openSaves + 1)));
}

NoxObjRec& DictAt(NoxObjRec& parent, std::string_view key) {
  NoxObjRec& entry = parent.Get(key);
  return entry.Type() == NoxType::kDict ? entry : parent.Put(key, Dict{});
}

NoxObjRec& NewFont(NoxDocRec& objects, const Marking& marking) {
  NoxObjRec& font = objects.NewIndirect(Dict{});
  font.Put("Type", Name{"Font"});
  font.Put("Subtype", Name{"Type1"});
  font.Put("BaseFont", Name{std::string(StandardFontFor(marking.fontName))});
  font.Put("Encoding", Name{"WinAnsiEncoding"});
  return font;
}

// The resources are the same on every page, so a dictionary that pages share can hold them.
void MarkPage(const Page& page, MarkingKind kind, const Marking& marking, NoxObjRec& font) {
  NoxDocRec& objects = *page.dict->document;
  NoxObjRec& resources = page.resources->Type() == NoxType::kDict
                             ? *page.resources
                             : page.dict->Put("Resources", Dict{});
  const std::string name = ResourceName(kind);
  DictAt(resources, "Font").Put(name, font);

  std::string operators =
      "/Artifact << /Type /Pagination /Subtype /" + RoleOf(kind) + " >> BDC q\n";
  if (kind == MarkingKind::kWatermark) {
    DictAt(resources, "ExtGState").Put(name, Dict{}).Put("ca", NoxObjRec::Real{kWatermarkOpacity});
    operators += NameSyntax(name) + " gs\n";
  }
  operators += DrawMarking(kind, marking, page, name) + "Q EMC\n";

  // Another program may have added content behind the guards, so they are always made anew.
  Array streams = ContentsOf(page);
  std::erase_if(streams, HasRole(kGuardRole));
  const auto ownEnd =
      std::stable_partition(streams.begin(), streams.end(), std::not_fn(IsMarkingStream));
  Array contents(streams.begin(), ownEnd);
  AddGuards(objects, contents);
  contents.insert(contents.end(), ownEnd, streams.end());
  contents.push_back(NewContent(objects, RoleOf(kind), std::move(operators)));
  SetContents(page, std::move(contents));
}

void UnmarkPage(const Page& page, MarkingKind kind) {
  Array streams = ContentsOf(page);
  if (std::erase_if(streams, HasRole(RoleOf(kind))) == 0) return;
  if (std::none_of(streams.begin(), streams.end(), IsMarkingStream)) {
    std::erase_if(streams, HasRole(kGuardRole));
  }
  SetContents(page, std::move(streams));
  page.dict->document->dirty = true;

  for (const char* category : kResourceCategories) {
    Dict* entries = page.resources->Get(category).If<Dict>();
    if (entries && entries->erase(ResourceName(kind)) > 0 && entries->empty()) {
      page.resources->Remove(category);
    }
  }
}

Document& ActiveDocument() { return Document::Of(Documents::Get().Active()); }

template <MarkingKind Kind>
void Show(QSText text, uint32_t placement, QSText fontName, uint32_t fontSize, QSText color) {
  ShowMarking(ActiveDocument(), Kind,
              {Utf8Of(text), placement, Utf8Of(fontName), fontSize, Utf8Of(color)});
}

namespace markings {

constexpr char kName[] = "markings";

constexpr auto& ShowHeader = Show<MarkingKind::kHeader>;
constexpr auto& ShowFooter = Show<MarkingKind::kFooter>;
constexpr auto& ShowWatermark = Show<MarkingKind::kWatermark>;

void RemoveHeader() { RemoveMarking(ActiveDocument(), MarkingKind::kHeader); }
void RemoveFooter() { RemoveMarking(ActiveDocument(), MarkingKind::kFooter); }
void RemoveWatermark() { RemoveMarking(ActiveDocument(), MarkingKind::kWatermark); }

}  // namespace markings
}  // namespace

constinit const MarkingOps kMarkingOps = {
    ENTRY(markings, ShowHeader),   ENTRY(markings, ShowFooter),   ENTRY(markings, ShowWatermark),
    ENTRY(markings, RemoveHeader), ENTRY(markings, RemoveFooter), ENTRY(markings, RemoveWatermark),
};

void ShowMarking(Document& document, MarkingKind kind, const Marking& marking) {
  RemoveMarking(document, kind);
  NoxDocRec& objects = document.Objects();
  NoxObjRec& font = NewFont(objects, marking);
  std::unordered_set<const NoxObjRec*> marked;  // The tree may list a page twice.
  for (const Page& page : PagesOf(objects)) {
    if (marked.insert(page.dict).second) MarkPage(page, kind, marking, font);
  }
  objects.dirty = true;
  document.markings[kind] = marking;
}

void RemoveMarking(Document& document, MarkingKind kind) {
  for (const Page& page : PagesOf(document.Objects())) UnmarkPage(page, kind);
  document.markings.erase(kind);
}

bool HasMarking(const Document& document, MarkingKind kind) {
  const std::vector<Page> pages = PagesOf(document.Objects());
  return std::any_of(pages.begin(), pages.end(), [&](const Page& page) {
    const Array streams = ContentsOf(page);
    return std::any_of(streams.begin(), streams.end(), HasRole(RoleOf(kind)));
  });
}

}  // namespace standin
