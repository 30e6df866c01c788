#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/mipns/content_cipher.h"
#include "platform/mipns/protection_descriptor.h"
#include "platform/mipns/stream.h"

namespace mipns {

// One user's use of one publishing licence: their rights, and the content key. Every handler both
// decrypts and encrypts. It may outlive its engine, and its streams and ciphers may outlive it.
class ProtectionHandler {
 public:
  struct ConsumptionSettings {
    std::vector<uint8_t> publishingLicense;
  };

  struct PublishingSettings {
    std::shared_ptr<ProtectionDescriptor> descriptor;
  };

  // [SDK thread]
  class Observer {
   public:
    virtual void OnCreateHandlerSuccess(const std::shared_ptr<ProtectionHandler>& handler,
                                        const std::shared_ptr<void>& context) = 0;
    virtual void OnCreateHandlerFailure(const std::exception_ptr& error,
                                        const std::shared_ptr<void>& context) = 0;
    virtual ~Observer() = default;
  };

  virtual ~ProtectionHandler() = default;

  // Whether the user is the one who protected the content.
  virtual bool IsUserOwner() const = 0;
  // The owner has every right, and so has a user who was granted "OWNER".
  virtual bool HasRight(std::string_view right) const = 0;

  virtual std::shared_ptr<ProtectionDescriptor> GetProtectionDescriptor() const = 0;
  virtual std::vector<uint8_t> GetSerializedPublishingLicense() const = 0;

  // The exact size of a whole content once it is protected. Empty content stays empty.
  virtual int64_t GetProtectedContentLength(int64_t plainLength) const = 0;

  // A stream of plain content over the protected bytes in `backing`.
  //
  // To decrypt, name where they lie. Size is the plain size and costs nothing, but only reading
  // authenticates: this call or a Read throws kDamaged for content that was changed, reordered,
  // extended or cut off, and no such byte is left in the caller's buffer.
  //
  // To encrypt, pass 0 and 0. Write appends, in as many calls as suit, and answers the plain count;
  // Flush ends the content, which is incomplete without it. A short write to `backing` throws.
  virtual std::shared_ptr<Stream> CreateProtectedStream(std::shared_ptr<Stream> backing,
                                                        int64_t contentStart,
                                                        int64_t contentSize) const = 0;

  virtual std::unique_ptr<ContentCipher> CreateEncryptor() const = 0;
  virtual std::unique_ptr<ContentCipher> CreateDecryptor() const = 0;
};

}  // namespace mipns
