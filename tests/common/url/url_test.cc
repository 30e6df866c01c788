/*
 * Covers splitting, normalising, resolving and comparing URLs, and the handling of IPv6 literals.
 * ParseUrl fills a UrlRecord, whereas NormalizeUrl and ResolveUrl write text into a buffer of the
 * caller and go through Output, which checks the size protocol along with the result. Failures are
 * told apart by the UrlError value, which the fixture keeps where both Output and the cases can
 * read it. Tables of input and expected result carry nearly all of the rules, so a change of
 * behaviour belongs in a row there.
 */
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/host_test.h"
#include "url/ipv6.h"
#include "url/url_comparison.h"
#include "url/url_record.h"
#include "url/url_resolution.h"

namespace veltr {
namespace {

using Pair = std::pair<const char*, const char*>;

class Urls : public test::HostTest {
 protected:
  // Asks for the size, sees one byte less refused, and answers what exactly that size receives.
  template <typename Function, typename... Arguments>
  std::string Output(Function function, Arguments... arguments) {
    // A null buffer of size zero makes the function report the size it needs, terminator included.
    // Any other error ends the attempt and stays in error for the caller to inspect.
    size_t needed = 0;
    EXPECT_FALSE(function(arguments..., nullptr, needed, error));
    if (error != UrlError::kBufferTooSmall) return "(refused)";
    std::vector<char> buffer(needed);
    size_t size = needed - 1;
    // Starting one byte in makes the short buffer end exactly where the allocation ends, so a
    // memory checker would notice an overrun. The refusal must also put the full size back into
    // size, because the next call relies on it.
    EXPECT_FALSE(function(arguments..., buffer.data() + 1, size, error));
    EXPECT_TRUE(function(arguments..., buffer.data(), size, error));
    // On success the size is the length of the text without its terminator.
    EXPECT_EQ(size, needed - 1);
    return buffer.data();
  }

  UrlRecord record;
  UrlError error = UrlError::kNone;
};

TEST_F(Urls, AreTakenApart) {
  // The password runs to the last @ before the host, so it may contain one itself. The host loses
  // its brackets, and the missing port becomes 443 from the scheme. Query and fragment keep their
  // leading marks, and a slash or question mark inside them separates nothing.
  ASSERT_EQ(ParseUrl("HTTPS://me:p@ss@[::A]/a/b?q=/#f?", &record), UrlError::kNone);
  EXPECT_EQ(record.schemeId, UrlScheme::kHttps);
  EXPECT_EQ(record.user, "me");
  EXPECT_EQ(record.password, "p@ss");
  EXPECT_EQ(record.host, "::A");
  EXPECT_EQ(record.hostKind, UrlHostKind::kIPv6Literal);
  EXPECT_EQ(record.port, 443);
  EXPECT_TRUE(IsDefaultPort(record));
  EXPECT_EQ(record.path, "/a/b");
  EXPECT_EQ(record.query, "?q=/");
  EXPECT_EQ(record.fragment, "#f?");
}

TEST_F(Urls, FilePathsLoseTheSlashesThatNameNoServer) {
  // A server name survives as two leading slashes, and surplus slashes before it shrink to two.
  // Localhost, in any case, counts as no server. A drive such as C| gains a slash in front.
  const Pair cases[] = {
      {"file:///a/b", "/a/b"},
      {"file://name", "name"},
      {"file://C|/a", "/C|/a"},
      {"file://LocalHost/a", "/a"},
      {"file://server/a", "//server/a"},
      {"file://///server/a", "//server/a"},
      {"file:a?q", "a"},
  };
  for (const auto& [url, path] : cases) {
    EXPECT_EQ(ParseUrl(url, &record), UrlError::kNone);
    EXPECT_EQ(record.path, path);
  }
}

TEST_F(Urls, MalformedOnesAreRefused) {
  // Among the reasons are a port above 65535 or with a character that is no digit, a bracket left
  // open or followed by text, and a missing host or path.
  for (const char* url : {"http://example.com:65536/", "http://example.com:8x", "http://[::1/",
                          "http://example.com:-1", "http://[::1]x/", "http:///a", "ftp://me@",
                          "/a<b", "file:", "file://"}) {
    EXPECT_EQ(ParseUrl(url, &record), UrlError::kMalformed) << url;
  }
  EXPECT_EQ(ParseUrl(nullptr, &record), UrlError::kBadParameter);
  // Text that opens with the UTF-16 byte order mark is refused, with or without a terminating zero
  // unit.
  for (const char* marked : {"\xFE\xFF\0A\0", "\xFE\xFFno zero unit"}) {
    EXPECT_EQ(Output(ResolveUrl, "a", marked), "(refused)");
    EXPECT_EQ(error, UrlError::kBadParameter);
  }
}

TEST_F(Urls, AreNormalised) {
  // Scheme and host become lower case, a default or empty port disappears, and an empty path after
  // a host becomes a slash. In the second row "./" goes and "b/../" cancels out, but %2F stays
  // escaped, since decoding it would add a path separator.
  const Pair cases[] = {
      {"HTTP://Example.COM:80", "http://example.com/"},
      {"http://me:pw@example.com:81/a/./b/../C%2F?Q#F", "http://me:pw@example.com:81/a/C%2F?Q#F"},
      {"http://%5b::A%5D:/a/.", "http://[::a]/a/"},
      {"smb://example:4455/..", "smb://example:4455/"},
      {"file://C:\\a\\b", "file://C|/a/b"},
      {"JavaScript:f()", "javascript:f()"},
      {"././../../a", "a"},
      {"", ""},
  };
  for (const auto& [url, expected] : cases) EXPECT_EQ(Output(NormalizeUrl, url), expected);
}

// The examples of RFC 3986, section 5.4, with other host names.
constexpr char kBase[] = "http://a.example/b/c/d;p?q";
const std::string kOrigin = "http://a.example";

TEST_F(Urls, ResolveAsRfc3986Does) {
  const Pair cases[] = {
      {"g", "/b/c/g"},
      {"./g", "/b/c/g"},
      {"g/", "/b/c/g/"},
      {"/g", "/g"},
      {"?y", "/b/c/d;p?y"},
      {"g?y", "/b/c/g?y"},
      {"#s", "/b/c/d;p?q#s"},
      {"g#s", "/b/c/g#s"},
      {";x", "/b/c/;x"},
      {"g;x?y#s", "/b/c/g;x?y#s"},
      {"", "/b/c/d;p?q"},
      {".", "/b/c/"},
      {"./", "/b/c/"},
      {"../", "/b/"},
      {"../g", "/b/g"},
      {"../../", "/"},
      {"../../g", "/g"},
      {"../../../../g", "/g"},
      {"g.", "/b/c/g."},
      {".g", "/b/c/.g"},
      {"g..", "/b/c/g.."},
      {"..g", "/b/c/..g"},
      {"./../g", "/b/g"},
      {"./g/.", "/b/c/g/"},
      {"g/./h", "/b/c/g/h"},
      {"g/../h", "/b/c/h"},
      {"g;x=1/../y", "/b/c/y"},
      {"g?y/../x", "/b/c/g?y/../x"},
      {"g#s/../x", "/b/c/g#s/../x"},
      {"http:g", "/b/c/g"},
  };
  // The second column omits the origin, which is the same for each row. The dots in "g?y/../x"
  // stay because they belong to the query, and "http:g" counts as relative because its scheme
  // equals that of the base.
  for (const auto& [reference, rest] : cases) {
    EXPECT_EQ(Output(ResolveUrl, kBase, reference), kOrigin + rest) << reference;
  }
  EXPECT_EQ(Output(ResolveUrl, kBase, "g:h"), "g:h");
}

TEST_F(Urls, UnlikeTheRfcKeepAFinalParentAndTheDotsOfAnAbsolutePath) {
  // The RFC would give /b/ here and /g on the next line. With a closing slash, as in the table
  // above, the parent step is carried out.
  EXPECT_EQ(Output(ResolveUrl, kBase, ".."), kOrigin + "/b/c/..");
  EXPECT_EQ(Output(ResolveUrl, kBase, "/../g"), kOrigin + "/../g");
}

TEST_F(Urls, InheritTheWholeAuthorityOrNothingButTheScheme) {
  // A relative path takes over user, password, host and port, but not the query. Once a reference
  // names its own host, none of these may pass to it, or the password would reach another server.
  const char* base = "https://me:pw@[::1]:8443/a/b?secret";
  EXPECT_EQ(Output(ResolveUrl, base, "c"), "https://me:pw@[::1]:8443/a/c");
  EXPECT_EQ(Output(ResolveUrl, base, "//g.example"), "https://g.example/");
  EXPECT_EQ(Output(ResolveUrl, base, "//g.example:81/x"), "https://g.example:81/x");
  EXPECT_EQ(Output(ResolveUrl, "one://example/a", "two:b"), "two:b");
  EXPECT_EQ(Output(ResolveUrl, "file://C:\\a\\b", "c"), "file:///C|/a/c");
}

TEST_F(Urls, AreComparedAsTheFlagsAsk) {
  using enum UrlRelation;
  const std::tuple<const char*, const char*, uint32_t, UrlRelation> cases[] = {
      {"http://example/a", "https://EXAMPLE/b", kUrlCompareHost, kSame},
      {"http://example/", "https://example/", kUrlCompareScheme, kDifferent},
      {"http://example/", "http://example:80/", kUrlComparePort, kSame},
      {"http://example/", "http://example:81/", kUrlComparePort, kDifferent},
      {"//[::FFFF:1.2.3.4]", "//[0:0:0:0:0:ffff:102:304]", kUrlCompareHost, kSame},
      {"//[1::1]", "//[1::2]", kUrlCompareHost, kDifferent},
      {"//[1::1]", "//[g]", kUrlCompareHost, kFailed},
      {"//me@example", "//ME@example", kUrlCompareUser, kDifferent},
      {"//me@example", "//ME@example", kUrlCompareUser | kUrlIgnoreUserCase, kSame},
      {"//me:a@example", "//me:b@example", kUrlComparePassword, kDifferent},
      {"?a", "?A", kUrlCompareQuery | kUrlIgnoreQueryCase, kSame},
      {"/a/./%2F", "/a/%2f", kUrlComparePath | kUrlIgnoreEscapeCase, kSame},
      {"/a/%2F", "/a/%2f", kUrlComparePath, kSameFolder},
      {"/a/x", "/a/b/y", kUrlComparePath, kFirstFolderHoldsSecond},
      {"/a/b/y", "/A/x", kUrlComparePath | kUrlIgnorePathCase, kSecondFolderHoldsFirst},
      {"/a/x", "/ab/x", kUrlComparePath, kDifferent},
      {"file:///A", "file:///a", kUrlComparePath | kUrlCompareScheme, kSame},
      {"/a", "/<", 0, kFailed},
  };
  for (const auto& [a, b, flags, expected] : cases) {
    EXPECT_EQ(CompareUrls(a, b, flags, error), expected) << a << " " << b;
    EXPECT_EQ(error != UrlError::kNone, expected == kFailed);
  }

  // Each part ends at the delimiter or at its given length, whichever comes first, so the text
  // after the colon is not compared. A null part of length zero equals an empty one.
  EXPECT_TRUE(CompareUrlPart("Ab:x", 4, "aB:yz", 5, ':', true));
  EXPECT_TRUE(CompareUrlPart(nullptr, 0, ":x", 2, ':', false));
  EXPECT_FALSE(CompareUrlPart("ab:x", 4, "abcd", 4, ':', false));
  EXPECT_FALSE(CompareUrlPart("ab", 2, "abc", 3, 0, false));
}

TEST_F(Urls, IPv6LiteralsAreCheckedAndExpanded) {
  const Pair cases[] = {
      {"::", "0000:0000:0000:0000:0000:0000:0000:0000"},
      {"2001:db8::1%5D", "2001:0db8:0000:0000:0000:0000:0000:0001"},
      {"1:2:3:4:5:6:7:8", "0001:0002:0003:0004:0005:0006:0007:0008"},
      {"::ffff:192.0.2.1", "0000:0000:0000:0000:0000:ffff:c000:0201"},
  };
  HeapPtr<char> expanded;
  for (const auto& [literal, expected] : cases) {
    EXPECT_TRUE(CheckIPv6Literal(literal, error) && ExpandIPv6Literal(literal, expanded, error));
    EXPECT_STREQ(expanded.get(), expected);
  }
  for (const char* literal : {":", "::g", "12345::", "1:2:3:4:5:6:7:8:9", "::1.2.3", "::1.2.3.a",
                              "1.2.3.4::", "::1..3.4"}) {
    EXPECT_FALSE(CheckIPv6Literal(literal, error)) << literal;
    EXPECT_EQ(error, UrlError::kBadIPv6Literal);
  }
  // Expanding reports its own error code for bad literals, among them ones with too few groups or
  // two double colons.
  for (const char* literal : {"::g", "1:2", "1::2::3", ":::", "::1.2.3.256", "1.2.3.4"}) {
    EXPECT_FALSE(ExpandIPv6Literal(literal, expanded, error)) << literal;
    EXPECT_EQ(error, UrlError::kBadParameter);
  }
  Gate().FailAllocation(1);
  EXPECT_FALSE(ExpandIPv6Literal("::1", expanded, error));
  EXPECT_EQ(error, UrlError::kOutOfMemory);
}

}  // namespace
}  // namespace veltr
