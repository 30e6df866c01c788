/*
 * Brings failures into the form of mipns::Error and lets a chosen call fail. CountCall asks
 * SdkFault for a verdict and notes in faultAhead whether to go on counting, which CountContentCall
 * reads to skip the work.
 */
#include "standins/sdk/errors.h"

#include <atomic>

#include "platform/os/system.h"
#include "standins/tenant/sdk_fault.h"

namespace standin::sdk {
namespace {

std::atomic<bool> faultAhead = false;

const char* NameOf(ErrorType type) {
  switch (type) {
    case ErrorType::kBadInput: return "BadInputError";
    case ErrorType::kDamaged: return "DamagedError";
    case ErrorType::kNetwork: return "NetworkError";
    case ErrorType::kConsentDenied: return "ConsentError";
    case ErrorType::kAuthentication: return "AuthenticationError";
    case ErrorType::kNoRights: return "NoRightsError";
    case ErrorType::kExpired: return "ExpiredError";
    // This type and any value outside the list get the name below the switch.
    case ErrorType::kInternal: break;
  }
  return "InternalError";
}

std::exception_ptr MakeError(ErrorType type, const std::string& message) {
  return std::make_exception_ptr(mipns::Error(message, NameOf(type), type));
}

}  // namespace

void Throw(ErrorType type, const std::string& message) {
  throw mipns::Error(message, NameOf(type), type);
}

// Call it only while an exception is being handled, because a bare throw without one ends the
// program. Foreign exceptions become kInternal, with their own text behind the first full stop.
std::exception_ptr CurrentError() {
  const std::string failed = "The information protection service has failed.";
  try {
    throw;
  } catch (const mipns::Error& error) {
    return MakeError(error.GetErrorType(), error.GetErrorMessage());
  } catch (const std::exception& error) {
    return MakeError(ErrorType::kInternal, failed + " " + error.what());
  } catch (...) {
    return MakeError(ErrorType::kInternal, failed);
  }
}

void CountCall() {
  // Without a tenant folder there is no store to ask, so nothing is counted.
  if (os::ReadEnvironment(kTenantFolderVariable).value_or("").empty()) return;
  const SdkFault::Verdict verdict = SdkFault(TenantStore::FromEnvironment()).CountCall();
  // Set before the throw below, so once the fault has struck, content calls are no longer counted.
  faultAhead = verdict == SdkFault::Verdict::kPass;
  if (verdict == SdkFault::Verdict::kFail) {
    Throw(ErrorType::kInternal, "The call was chosen to fail.");
  }
}

void CountContentCall() {
  if (faultAhead) CountCall();
}

}  // namespace standin::sdk
