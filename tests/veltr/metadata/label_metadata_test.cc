// Label metadata all the way: written by the host's packet edits, read by the XMP library.
#include "metadata/label_metadata.h"

#include <gmock/gmock.h>

#include "base/settings.h"
#include "metadata/xmp_setup.h"
#include "standins/host/documents/sample.h"
#include "standins/host/documents/xmp_packet.h"
#include "standins/host/values/charsets.h"
#include "tests/support/host_test.h"

namespace veltr {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;

const std::string kOurs = settings::kPdfxNamespace;
const std::string kRdfUri = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";

const std::string kKey = "MSIP_Label_1-a_Name";
// Mixes UTF-8 characters of two, three and four bytes with characters that XML must escape. The
// line break at the end survives only if its carriage return is written as a reference, since an
// XML parser turns a plain CR LF into LF.
const std::string kValue = "Строго <機密> & \"🔒\"\r\n";

std::string Rdf(const std::string& content) {
  return "<rdf:RDF xmlns:rdf=\"" + kRdfUri + "\">" + content + "</rdf:RDF>";
}

// Holds forms that a parser and serializer would rewrite: character references, CDATA, a comment
// and a CR LF. Its `rdf` prefix is declared only by the element that Rdf() puts around it.
const std::string kTitle =
    "<rdf:Description rdf:about=\"uuid:1\" xmlns:t=\"http://example.org/t/\" t:by=\"A&#xA;&amp;\">"
    "\r\n  <t:title>Zoë&#xD; &lt;<![CDATA[<&>]]></t:title><!-- kept --></rdf:Description>";

// Adds what may surround the RDF in a packet: processing instructions, a foreign root element and
// a stretch of padding.
std::string Wrapped(const std::string& rdf) {
  return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"1\"?>\n<w:any "
         "xmlns:w=\"http://example.org/w/\">\n" +
         rdf + "\n</w:any>\n" + std::string(300, ' ') + "\n<?xpacket end=\"w\"?>\n";
}

std::string BigEndian(const std::string& utf8) {
  return standin::ToUtf16BigEndian(standin::FromUtf8(utf8));
}

// Swaps the two bytes of every UTF-16 unit. The size is always even, so `i + 1` stays in range.
std::string LittleEndian(const std::string& utf8) {
  std::string bytes = BigEndian(utf8);
  for (size_t i = 0; i < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
  return bytes;
}

std::string Repeat(const std::string& text, size_t count) {
  std::string all;
  while (count-- > 0) all += text;
  return all;
}

class Metadata : public test::HostTest {
 protected:
  // The XMP library is set up while a test reads or writes, and is released after each one.
  ~Metadata() override { ReleaseXMP(); }

  void Store(const std::string& packet) { standin::WriteXmpPacket(*document, packet); }
  // A document without a packet gives "none", which keeps it apart from one whose packet is empty.
  std::string Stored() const { return standin::ReadXmpPacket(*document).value_or("none"); }
  std::optional<LabelMetadata> Read() const { return ReadLabelMetadata(document.get()); }
  bool Write() { return WritePdfxProperties(document.get(), {{kKey, kValue}}); }
  bool Remove() { return RemovePdfxProperties(document.get(), {kKey}); }

  const LabelMetadata written = {{kKey, kValue}};
  standin::UniqueDocument document = standin::NewSampleDocument();
};

TEST_F(Metadata, WritingAndRemovingGivesEveryPacketBackByteForByte) {
  // Covers the places where an edit could go wrong: several descriptions, trailing null bytes, RDF
  // under another prefix while `rdf` means something else, our namespace already declared, and
  // both UTF-16 byte orders with and without a byte order mark. The nulls need the `s` suffix, as
  // a plain literal would end at the first.
  const std::string packets[] = {
      Rdf(kTitle),
      Wrapped(Rdf(kTitle + "\n" + kTitle)),
      "\xEF\xBB\xBF<?xml version=\"1.0\"?>" + Rdf(kTitle) + "\0\0\0"s,
      "<r:RDF xmlns:r=\"" + kRdfUri + "\" xmlns:rdf=\"http://example.org/not-rdf/\"/>",
      Rdf("<rdf:Description xmlns:x=\"" + kOurs + "\" x:Company=\"Example\"/>"),
      Rdf("<rdf:Description xmlns:é·=\"" + kOurs + "\" é·:Company=\"Example\"/>"),
      BigEndian(Wrapped(Rdf(kTitle))),
      LittleEndian(Wrapped(Rdf(kTitle))),
      "\xFE\xFF" + BigEndian(Rdf(kTitle)),
      "\xFF\xFE" + LittleEndian(Rdf(kTitle)),
  };
  for (const std::string& packet : packets) {
    SCOPED_TRACE(testing::PrintToString(packet));
    Store(packet);
    // A readable packet without labels gives an empty list; nullopt is kept for a packet that
    // cannot be read.
    EXPECT_EQ(Read(), LabelMetadata());
    // The second write must replace the first. A duplicate would show in the next read.
    EXPECT_TRUE(Write() && Write());
    EXPECT_EQ(Read(), written);
    EXPECT_TRUE(Remove());
    EXPECT_EQ(Stored(), packet);
  }
}

TEST_F(Metadata, MakesRdfWhereThereIsNone) {
  // With no packet there is nothing to remove, which counts as success and must not create a
  // packet.
  EXPECT_TRUE(Remove());
  EXPECT_EQ(Stored(), "none");
  // Each packet is paired with the start expected after writing. The self-closing `<wrap/>` has to
  // be opened to take the RDF in, and an opening instruction or XML declaration must stay in front
  // of it.
  const std::pair<const char*, const char*> cases[] = {
      {"", "<rdf:RDF "},
      {"<wrap/>", "<wrap><rdf:RDF "},
      {"<?xpacket begin?> <?xpacket end?>", "<?xpacket begin?><rdf:RDF "},
      {"<?xml version=\"1.0\"?>", "<?xml version=\"1.0\"?><rdf:RDF "},
  };
  for (const auto& [packet, start] : cases) {
    Store(packet);
    EXPECT_TRUE(Write());
    EXPECT_THAT(Stored(), testing::StartsWith(start));
    EXPECT_EQ(Read(), written);
  }
}

TEST_F(Metadata, FindsOurPropertiesInEveryFormAndByTheirUriAlone) {
  // Uses the customary prefix for another namespace, so code that went by the prefix would read or
  // change this property.
  const std::string foreign =
      "<rdf:Description rdf:about=\"uuid:7\" xmlns:pdfx=\"http://example.org/pdfx/\">"
      "<pdfx:MSIP_Label_A>foreign</pdfx:MSIP_Label_A></rdf:Description>";
  Store(Rdf(foreign + "<rdf:Description xmlns:o='" + kOurs + "' o:MSIP_Label_A='\"1\" &amp;' " +
            "o:msip_label_x='' o:Other=''><o:MSIP_LabelB>2</o:MSIP_LabelB></rdf:Description>" +
            "<rdf:Description><MSIP_Label_A xmlns='" + kOurs +
            "'>3</MSIP_Label_A></rdf:Description>"));
  // Attributes, elements and a default namespace all count, and a name that occurs twice is listed
  // twice, in document order. MSIP_LabelB belongs although no underscore follows "Label"; the
  // lower-case name and `Other` do not.
  EXPECT_EQ(Read(), (LabelMetadata{
                        {"MSIP_Label_A", "\"1\" &"}, {"MSIP_LabelB", "2"}, {"MSIP_Label_A", "3"}}));
  // Takes off both occurrences of the name, the attribute and the element. A name that is absent
  // is no failure.
  EXPECT_TRUE(RemovePdfxProperties(document.get(), {"MSIP_Label_A", "MSIP_Label_Absent"}));
  EXPECT_EQ(Read(), (LabelMetadata{{"MSIP_LabelB", "2"}}));
  EXPECT_THAT(Stored(), HasSubstr(foreign));

  Store(Rdf(foreign));
  EXPECT_TRUE(Write());
  EXPECT_EQ(Read(), written);
  // The new description repeats the `rdf:about` of the existing one, and since `pdfx` is taken by
  // the foreign namespace, it declares `pdfx2`.
  EXPECT_THAT(Stored(), HasSubstr(foreign + "<rdf:Description rdf:about=\"uuid:7\" xmlns:pdfx2="));
}

TEST_F(Metadata, TakesALabelOffThatStandsInANestedDescription) {
  Store(Rdf("<rdf:Description><rdf:Description xmlns:o='" + kOurs + "' o:" + kKey +
            "='x'/></rdf:Description>"));
  EXPECT_EQ(Read(), (LabelMetadata{{kKey, "x"}}));
  EXPECT_TRUE(Remove());
  EXPECT_EQ(Read(), LabelMetadata());
}

TEST_F(Metadata, NeitherReadsNorOverwritesADamagedOrHostilePacket) {
  // Besides broken markup, these hold invalid UTF-8, bytes after a null, an odd byte count and a
  // lone surrogate in UTF-16, and entity declarations. Two are about cost: 200,000 nested
  // elements, and 100,000 elements under a URI of 100,000 characters, which would take ten billion
  // characters if each name carried its own copy.
  const std::string packets[] = {
      "no XML at all",
      "<html><p/></html>",
      Rdf(kTitle).substr(0, 100),
      Rdf("") + Rdf(""),
      Rdf("<!-- \xE9 -->"),
      Rdf("") + "\0 hidden"s,
      BigEndian(Rdf(kTitle)) + "x",
      BigEndian(Rdf("")) + "\xD8\x00"s,
      "<!DOCTYPE x [<!ENTITY a 'aaaa'><!ENTITY b '&a;&a;&a;'>]>" + Rdf("&b;"),
      Rdf(Repeat("<a>", 200'000) + Repeat("</a>", 200'000)),
      Rdf("<rdf:Description xmlns:a='" + Repeat("u", 100'000) + "'>" + Repeat("<a:b/>", 100'000) +
          "</rdf:Description>"),
      // Our namespace under a prefix that is no name: a label written under it would be unreadable,
      // or be read in another namespace.
      Rdf("<rdf:Description xmlns:.p='" + kOurs + "'/>"),
      Rdf("<rdf:Description xmlns:1p='" + kOurs + "'/>"),
      Rdf("<rdf:Description xmlns:p:q='" + kOurs + "'/>"),
  };
  for (const std::string& packet : packets) {
    SCOPED_TRACE(testing::PrintToString(packet.substr(0, 120)));
    Store(packet);
    EXPECT_EQ(Read(), std::nullopt);
    EXPECT_FALSE(Write());
    // Even a removal that names nothing must fail, because success would claim that the packet was
    // understood.
    EXPECT_FALSE(RemovePdfxProperties(document.get(), {}));
    // Compared inside EXPECT_TRUE so that a failure doesn't print packets of megabytes; the trace
    // above is cut short for the same reason.
    EXPECT_TRUE(Stored() == packet);
  }
}

TEST_F(Metadata, RefusesWhatXmlCannotHold) {
  Store(Rdf(kTitle));
  const PdfxProperties bad = {{"a><b", "x"}, {"1a", "x"}, {"", "x"}, {kKey, "\x01"}};
  // Writes each property alone; in a single call one refusal would hide that another was accepted.
  for (const auto& property : bad) EXPECT_FALSE(WritePdfxProperties(document.get(), {property}));
  EXPECT_EQ(Stored(), Rdf(kTitle));
}

TEST_F(Metadata, TheRelatedDocumentGetsEveryChangeWhileItIsOpen) {
  standin::UniqueDocument cover = standin::NewSampleDocument();
  document->related = cover.get();
  EXPECT_TRUE(Write());
  EXPECT_EQ(ReadLabelMetadata(cover.get()), written);
  EXPECT_TRUE(Remove());
  EXPECT_THAT(*standin::ReadXmpPacket(*cover), Not(HasSubstr(kKey)));
  // Closes the related document while `related` still points to it. The write must then skip it
  // and still succeed for the document itself.
  cover.reset();
  EXPECT_TRUE(Write());
}

TEST_F(Metadata, AHostErrorIsNeverTakenForSuccessOrForNoLabel) {
  bool failed = true;
  for (uint64_t nth = 1; failed; ++nth) {
    // The previous round may have failed with the label already removed, so it is written again
    // before the gate is armed.
    ASSERT_TRUE(Write());
    Gate().FailCall(nth);
    // Stops at the first operation that reports failure. Read counts as a success whenever it
    // returns a list, even an empty one.
    const bool succeeded = Read() && Remove() && Write();
    failed = Gate().HasFailed();
    Gate().StopFailing();
    // Success and an injected failure must exclude each other: a swallowed host error makes both
    // true, and a failure without a cause makes both false.
    EXPECT_NE(succeeded, failed) << nth;
  }
}

}  // namespace
}  // namespace veltr
