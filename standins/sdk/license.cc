/*
 * Seals a licence's terms into text and opens them again. The text starts with a readable
 * preamble, the fixed first line and the authority, followed by nonce, ciphertext and tag in
 * Base64url. The preamble is the cipher's associated data, so a licence with an altered authority
 * does not open. ReadAuthority needs no key, so a caller can learn the authority before choosing
 * one.
 */
#include "standins/sdk/license.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/os/random.h"
#include "standins/sdk/aes_gcm.h"
#include "standins/sdk/errors.h"
#include "standins/tenant/crypto.h"

namespace standin::sdk {
namespace {

using nlohmann::json;

constexpr std::string_view kFirstLine = "stand-in publishing licence 1\n";

[[noreturn]] void ThrowDamagedLicense() {
  Throw(ErrorType::kDamaged, "The publishing licence is damaged or belongs to another tenant.");
}

// Sealing and opening must get the same bytes from this, or the tag will not match.
std::string Preamble(std::string_view authority) {
  return std::string(kFirstLine).append(authority) + "\n";
}

// The content key is binary and JSON strings must be UTF-8, so it is encoded. The expiry is stored
// as a count of ticks.
std::string WriteTerms(const License& license) {
  json grants = json::array();
  for (const auto& [users, rights] : license.userRights) {
    grants.push_back({{"users", users}, {"rights", rights}});
  }
  return json{{"owner", license.owner},
              {"templateId", license.templateId},
              {"userRights", grants},
              {"validUntil", license.validUntil.time_since_epoch().count()},
              {"contentKey", EncodeBase64Url(license.contentKey)}}
      .dump();
}

// A missing field or one of the wrong type throws.
License ReadTerms(std::string_view text) {
  const json terms = json::parse(text);
  License license;
  terms.at("owner").get_to(license.owner);
  terms.at("templateId").get_to(license.templateId);
  for (const json& grant : terms.at("userRights")) {
    mipns::UserRights& entry = license.userRights.emplace_back();
    grant.at("users").get_to(entry.users);
    grant.at("rights").get_to(entry.rights);
  }
  // Adds to the time a new License starts with, which has to be the epoch for the stored count to
  // give the same time again.
  license.validUntil += mipns::Ticks(terms.at("validUntil").get<int64_t>());
  license.contentKey = DecodeBase64Url(terms.at("contentKey").get<std::string>()).value();
  return license;
}

}  // namespace

std::string SealLicense(const License& license, std::string_view authority, std::string_view key) {
  const std::string preamble = Preamble(authority);
  const std::string terms = WriteTerms(license);
  AesGcm::Nonce nonce;
  // Every licence needs a fresh nonce, since GCM loses its protection when one repeats under the
  // same key.
  os::FillRandom(nonce);

  std::string box(nonce.begin(), nonce.end());
  // Room for ciphertext and tag behind the nonce: terms of 100 bytes make a box of 12 + 100 + 16 =
  // 128.
  box.resize(nonce.size() + terms.size() + AesGcm::kTagSize);
  AesGcm(key).Seal(nonce, preamble, terms, box.data() + nonce.size());
  return preamble + EncodeBase64Url(box);
}

std::string ReadAuthority(std::string_view sealed) {
  // In a text shorter than the first line, find starts past the end and gives npos.
  const size_t end = sealed.find('\n', kFirstLine.size());
  if (!sealed.starts_with(kFirstLine) || end == std::string_view::npos) ThrowDamagedLicense();
  std::string authority(sealed.substr(kFirstLine.size(), end - kFirstLine.size()));
  const auto isVisible = [](char c) { return c > ' ' && c <= '~'; };
  if (authority.empty() || !std::all_of(authority.begin(), authority.end(), isVisible)) {
    ThrowDamagedLicense();
  }
  return authority;
}

License OpenLicense(std::string_view sealed, std::string_view key) {
  // ReadAuthority has checked the first line and the line break, so the rebuilt preamble equals
  // the start of the text and its size is where the box begins.
  const std::string preamble = Preamble(ReadAuthority(sealed));
  // Text that does not decode gives an empty box, which the length test refuses.
  const std::string box = DecodeBase64Url(sealed.substr(preamble.size())).value_or("");
  // In a shorter box the subtractions below would wrap around.
  if (box.size() < AesGcm::kNonceSize + AesGcm::kTagSize) ThrowDamagedLicense();

  AesGcm::Nonce nonce;
  box.copy(nonce.data(), nonce.size());
  const size_t tagStart = box.size() - AesGcm::kTagSize;
  std::string terms = box.substr(nonce.size(), tagStart - nonce.size());
  // The terms are decrypted in place.
  if (!AesGcm(key).Open(nonce, preamble, terms, box.substr(tagStart), terms.data())) {
    ThrowDamagedLicense();
  }
  return ReadTerms(terms);
}

}  // namespace standin::sdk
