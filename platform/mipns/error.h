#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace mipns {

// The numbers travel over the broker's pipe and appear in file events.
enum class ErrorType : uint32_t {
  kBadInput = 1,  // an argument that the SDK cannot act on
  kDamaged = 2,   // a licence or protected content that is not as it was written
  kNetwork = 3,   // the service cannot be reached
  kInternal = 4,
  kConsentDenied = 5,
  kAuthentication = 8,  // the delegate gave no token, or one that the service refuses
  kNoRights = 11,       // the licence grants the user nothing
  kExpired = 12,        // the licence has run out
};

// Wholly inline, so that a client can derive from it and throw it. Both runtimes match exception
// types by name, which lets it cross the library's boundary in either direction.
class Error : public std::exception {
 public:
  Error(std::string message, std::string name, ErrorType type)
      : message_(std::move(message)), name_(std::move(name)), type_(type) {}

  const char* what() const noexcept override { return message_.c_str(); }
  virtual std::shared_ptr<Error> Clone() const { return std::make_shared<Error>(*this); }
  virtual ErrorType GetErrorType() const { return type_; }

  // Its first sentence is fit to be shown to the user.
  const std::string& GetErrorMessage() const { return message_; }
  // The type in a word, such as "NetworkError".
  const std::string& GetErrorName() const { return name_; }

 private:
  std::string message_;
  std::string name_;
  ErrorType type_;
};

}  // namespace mipns
