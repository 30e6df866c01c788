// The input is an identity provider's answer, or a piece of it: JSON for the plug-in's own parser.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "auth/encodings.h"
#include "auth/token_response.h"
#include "fuzz/harness.h"
#include "fuzz/linked_host.h"
#include "host/frame.h"
#include "json/json_cabinet.h"
#include "json/json_document.h"
#include "json/json_writer.h"

namespace fuzz {
namespace {

using namespace veltr;
using nlohmann::json;

// Hands the document back even when parsing failed, so a caller that cares must ask Failed.
JsonDocument Parsed(std::string_view text, JsonParseOption option = JsonParseOption::kPlain) {
  JsonDocument document;
  document.Parse(text, option);
  return document;
}

std::string StringAt(const JsonDocument& document, std::string_view path) {
  std::string text;
  JsonGetStringAtPath(document, path, text);
  return text;
}

// Walks our tree and looks up the same place in theirs. Equal sizes together with a lookup of each
// of our names leave no room for an extra member on either side.
bool Same(const JSONValue& ours, const json& theirs) {
  if (const auto* members = ours.As<JsonObject>()) {
    return theirs.is_object() && theirs.size() == members->size() &&
           std::all_of(members->begin(), members->end(), [&](const auto& member) {
             // A name that theirs lacks makes at() throw, which leaves Fuzz and is a finding too.
             return Same(*member.second, theirs.at(member.first));
           });
  }
  if (const auto* elements = ours.As<JsonArray>()) {
    return theirs.is_array() &&
           std::equal(elements->begin(), elements->end(), theirs.begin(), theirs.end(),
                      [](const JsonValuePtr& a, const json& b) { return Same(*a, b); });
  }
  if (const auto* text = ours.As<std::string>()) return theirs == *text;
  // Numbers are compared by value and not by kind, so an integer 1 equals 1.0.
  if (const auto* integer = ours.As<int64_t>()) return theirs == *integer;
  if (const auto* real = ours.As<double>()) return theirs == *real;
  if (const auto* flag = ours.As<bool>()) return theirs == *flag;
  return ours.Type() == JsonType::kNull && theirs.is_null();
}

// What a strict parser accepts, ours reads alike. The text is written anew first, for the two
// differ by design on a name that comes twice and on escaped surrogates.
void CheckAgainstStrictParser(std::string_view text) {
  const auto opens = [](char c) { return c == '[' || c == '{'; };
  // Brackets within strings count as well, so this may skip a text that is not deep, but never
  // lets a deeper one through.
  if (std::count_if(text.begin(), text.end(), opens) >= kJsonMaxDepth) return;
  const json strict = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (strict.is_discarded()) return;
  const JsonDocument document = Parsed(strict.dump());
  REQUIRE(!document.Failed() && Same(*document.Root(), strict));
}

// No text can break out of the string that it is written into.
void CheckEscaping(const std::string& text) {
  // The second entry is the witness: a text such as ","next":"x would change it if the quotes were
  // not escaped.
  const JsonDocument document = Parsed(KeyValueListToJsonText({{"text", text}, {"next", "kept"}}));
  if (document.Failed()) return;  // It is no UTF-8.
  REQUIRE(StringAt(document, "[text]") == text && StringAt(document, "[next]") == "kept");
}

std::string IdTokenWith(std::string_view claims) {
  std::string payload = Base64Encode(claims);
  // Checked before the payload is rewritten into the form that tokens use, without padding and
  // with "-" and "_". For example, the claims {} become "e30=" and then "e30".
  REQUIRE(Base64Decode(payload) == claims);
  std::erase(payload, '=');
  std::replace(payload.begin(), payload.end(), '+', '-');
  std::replace(payload.begin(), payload.end(), '/', '_');
  return "header." + payload + ".signature";
}

void CheckTokenResponse(std::string_view text, const JsonDocument& document) {
  // Must hold for a text that is no JSON as well: the claim read through a token equals the one
  // read directly.
  REQUIRE(ReadIdTokenClaim(IdTokenWith(text), "upn") == StringAt(document, "[upn]"));

  const std::optional<CredentialRecord> record = ParseTokenResponse(text);
  if (!record) return;
  // A lifetime in the answer must have been turned into a time of expiry.
  REQUIRE(record->expiresIn.empty() || !record->expiresOn.empty());
  VELTRUtils::ShouldRefreshAccessToken(record->expiresOn);
  ReadIdTokenClaim(record->idToken, "upn");
}

}  // namespace

void Fuzz(std::string_view input) {
  const StLinkedHost host;
  const JsonDocument document = Parsed(input);
  CheckAgainstStrictParser(input);
  CheckEscaping(std::string(input));
  CheckTokenResponse(input, document);

  // The host may refuse either conversion, so the result of TryHost is not required here. A failed
  // document is passed on like any other.
  TryHost([&] { JsonDocumentToCabinet(document); });
  TryHost(
      [&] { JsonDocumentToTypedCabinet(Parsed(input, JsonParseOption::kUndoDoubledSlashEscape)); });
}

}  // namespace fuzz
