// The client classes on the real library. The leak checker judges their reference counts.
#include "xmp/client.h"

#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>

#include "host/tables.h"
#include "platform/os/module.h"

namespace veltr {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The same address that Parse binds to the prefix a, so the elements written with that prefix
// below belong to this schema.
constexpr char kSchema[] = "http://example.org/a/";

// Wraps the content in a complete RDF packet. It binds PDFX_NAMESPACE to the prefix own, so that a
// result with pdfx must have taken its prefix from the library.
TXMPMeta Parse(const std::string& content) {
  const std::string packet =
      "<r:RDF xmlns:r='http://www.w3.org/1999/02/22-rdf-syntax-ns#' "
      "xmlns:a='http://example.org/a/' xmlns:own='" PDFX_NAMESPACE "'><r:Description>" +
      content + "</r:Description></r:RDF>";
  return {packet.data(), static_cast<uint32_t>(packet.size())};
}

// Lists the nodes that are left as path=value and prints "..." for a composite one. Although the
// iterator is passed by value, copies share their position, so the caller's iterator is advanced
// as well.
std::vector<std::string> Rest(TXMPIterator iterator) {
  std::vector<std::string> nodes;
  uint32_t options = 0;
  for (std::string path, value; iterator.Next(nullptr, &path, &value, &options);) {
    nodes.push_back(path + "=" + (options == kXMPNodeIsComposite ? "..." : value));
  }
  return nodes;
}

// Gives the id and message of an XMP_Error as one text, or "none". Other exceptions pass through
// and fail the case.
std::string ErrorOf(const std::function<void()>& body) {
  try {
    body();
  } catch (const XMP_Error& error) {
    return std::to_string(error.id) + " " + error.message;
  }
  return "none";
}

class XmpClient : public testing::Test {
 protected:
  XmpClient() {
    // Has to come before Initialize, which looks for the library in the folder of this module.
    gPluginModule = os::ExecutableModule();
    EXPECT_TRUE(TXMPMeta::Initialize());
  }
  ~XmpClient() override { UnloadXMPLibrary(); }
};

TEST_F(XmpClient, WalksOneSchemaUnderTheLibrarysPrefix) {
  // Long enough to outgrow a small fixed buffer on the way through the client.
  const std::string longText(5000, 'x');
  const TXMPMeta meta =
      Parse("<a:long>" + longText + "</a:long><own:n>1</own:n><a:short>y</a:short>" +
            "<a:list><r:Bag><r:li>z</r:li></r:Bag></a:list>");
  // The element of the other schema is skipped though it stands between two that match, and the
  // list appears as one node without its items.
  EXPECT_THAT(Rest({meta, kSchema}), ElementsAre("a:long=" + longText, "a:short=y", "a:list=..."));
  EXPECT_THAT(Rest({meta, PDFX_NAMESPACE}), ElementsAre("pdfx:n=1"));
  EXPECT_THAT(Rest({meta, "http://example.org/none/"}), IsEmpty());
  EXPECT_THAT(Rest({PDFX_NAMESPACE, ""}), ElementsAre("pdfx="));
}

TEST_F(XmpClient, CopiesShareTheirObjectAndKeepItAlive) {
  TXMPMeta shared;
  TXMPMeta separate;
  TXMPDocOps operations;
  {
    TXMPMeta first = Parse("<a:x>1</a:x><a:y>2</a:y>");
    // Built from the internal reference, shared denotes the same object as first, whereas CopyTo
    // makes an independent one.
    shared = TXMPMeta(first.GetInternalRef());
    first.CopyTo(&separate);
    TXMPDocOps(operations).Open(&first);
    // Emptying first must show through shared, even after first itself has gone out of scope.
    first.ParseFromBuffer("", 0);
  }
  EXPECT_THAT(Rest({shared, kSchema}), IsEmpty());

  TXMPIterator iterator(separate, kSchema);
  // The step taken by the temporary copy also moves the original, so a:x is already behind it and
  // a:y alone remains.
  EXPECT_TRUE(TXMPIterator(iterator).Next());
  EXPECT_THAT(Rest(iterator), ElementsAre("a:y=2"));
}

TEST_F(XmpClient, ReadsMarkersThroughTheClientsCallbacks) {
  // Three entries are there beforehand to show that a failed read clears the vector.
  std::vector<DMO_MarkerInfo> markers(3);
  EXPECT_FALSE(Parse("<a:marks>none</a:marks>").GetMarkers(kSchema, "marks", &markers));
  EXPECT_THAT(markers, IsEmpty());

  // One marker is written with attributes and the other with nested elements, and both forms must
  // be read. A field that is not known, such as speaker, ends up among the parameters.
  ASSERT_TRUE(Parse("<a:marks><r:Seq><r:li a:name='Intro' a:duration='40' a:speaker='Ann'/><r:li>"
                    "<r:Description><a:name>End</a:name><a:startTime>90</a:startTime>"
                    "</r:Description></r:li></r:Seq></a:marks>")
                  .GetMarkers(kSchema, "marks", &markers));
  ASSERT_EQ(markers.size(), 2u);
  EXPECT_EQ(markers[0].duration, 40);
  EXPECT_THAT(markers[0].parameters, ElementsAre("speaker=Ann"));
  EXPECT_EQ(markers[1].name, "End");
  EXPECT_EQ(markers[1].startTime, 90);
  // The parsed metadata was a temporary, so the marker's own reference is what keeps the source
  // alive.
  EXPECT_THAT(Rest({TXMPMeta(markers[1].source.get()), kSchema}), ElementsAre("a:marks=..."));
}

TEST_F(XmpClient, TurnsEveryFailureIntoAnErrorWithIdAndMessage) {
  // The number at the start of each expected text is the error id; 14 is the length of the markup
  // passed in.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] { TXMPMeta("<html>x</html>", 14); }, "201 The packet holds no RDF"},
      {[] { TXMPIterator(); }, "2 No default construction for XMP iterators"},
      {[] { TXMPMeta().CopyTo(nullptr); }, "4 Null output SXMPMeta pointer"},
      {[] { TXMPDocOps().Open(nullptr); }, "4 Null working SXMPMeta pointer"},
      {[] { TXMPMeta().GetMarkers("", "", nullptr); }, "4 Null output DMO_MarkerInfo pointer"},
  };
  for (const auto& [body, error] : cases) EXPECT_EQ(ErrorOf(body), error);

  // Without the plug-in's folder there is nowhere to look, though a search would find the library.
  UnloadXMPLibrary();
  gPluginModule = nullptr;
  EXPECT_EQ(ErrorOf([] { TXMPMeta::Initialize(); }), "2 The XMP library cannot be loaded");
}

TEST(XmpCallbacks, LetNoExceptionIntoTheLibrary) {
  // Throws when its first argument is not null and otherwise answers 7.
  const auto answer = [](void* fails, auto...) -> int32_t {
    if (fails) throw std::runtime_error("no");
    return 7;
  };
  int yes = 0;
  EXPECT_EQ(CallClientProc(answer, nullptr), 7);
  // An exception turns into -1 when the callback gets one argument, and into false when it gets
  // three more.
  EXPECT_EQ(CallClientProc(answer, &yes), -1);
  EXPECT_TRUE(CallClientProc(answer, nullptr, 0, 0, 0));
  EXPECT_FALSE(CallClientProc(answer, &yes, 0, 0, 0));
}

}  // namespace
}  // namespace veltr
