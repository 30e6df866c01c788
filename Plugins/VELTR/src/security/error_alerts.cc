#include "security/error_alerts.h"

#include <optional>
#include <string>

#include "text/text_wrapper.h"
#include "ui/alerts.h"

namespace veltr {
namespace {

constexpr bool kBeep = true;

std::optional<StringId> OwnMessageFor(const VELTRSecurityData& data, const mipns::Error& error) {
  using mipns::ErrorType;
  const ErrorType type = error.GetErrorType();
  if (type == ErrorType::kNetwork) return IDS_Err_NETWORK_UNREACHABLE;
  if (type == ErrorType::kNoRights) return IDS_Err_RMS_NO_RIGHTS;
  if (type == ErrorType::kAuthentication && data.IsAccessTokenEmpty())
    return IDS_EMPTY_ACCESS_TOKEN;
  if (error.GetErrorMessage().empty()) return IDS_Err_USER_AUTHENTICATION_FAILED;
  return std::nullopt;
}

std::string FirstSentence(const std::string& text) {
  const size_t stop = text.find('.');
  return stop == std::string::npos ? text : text.substr(0, stop + 1);
}

}  // namespace

void ShowErrorAlert(PDDoc document, StringId message, AlertIcon icon) {
  ShowMessageAlertByStringId(GetAlertParentForDoc(document), message, nullptr, icon, kBeep);
}

void ShowMipErrorAlert(const VELTRSecurityData& data, PDDoc document, const mipns::Error& error) {
  if (const auto message = OwnMessageFor(data, error)) return ShowErrorAlert(document, *message);

  TextWrapper sentence;
  sentence.SetEncoded(FirstSentence(error.GetErrorMessage()).c_str(), TextKind::kDocumentCharset);
  ShowMessageAlert(GetAlertParentForDoc(document), sentence.text, nullptr, AlertIcon::kCaution,
                   kBeep, TextOwnership::kBorrowed);
}

}  // namespace veltr
