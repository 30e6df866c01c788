// The broker's requests on the protection side. Each blocks until the reply has come. When the call
// itself fails it answers 0, false or nothing, unless it says otherwise. [main thread]
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/content_buffer.h"
#include "platform/mipns/publishing_license_info.h"
#include "rpc/call.h"

namespace veltr {

void RpcCallPrepareProtectionEngine(std::string_view user, std::string_view engineId);

// With a null licence or an empty template id, nothing is sent, here and below.
BrokerAuthInfo RpcCallGetProtectionAuthInfoFromPublishingLicense(
    const mipns::PublishingLicenseInfo* license, std::string_view user, std::string_view engineId);
BrokerAuthInfo RpcCallGetProtectionAuthInfoFromTemplateId(std::string_view templateId,
                                                          std::string_view user,
                                                          std::string_view engineId);
BrokerAuthInfo RpcCallGetProtectionAuthInfoFromUserRights(std::string_view user,
                                                          std::string_view engineId);

// These three throw the error that the broker reports, as a mipns::Error.
BrokerHandlerId RpcCallCreateProtectionHandlerFromPublishingLicense(
    const mipns::PublishingLicenseInfo* license, std::string_view user, std::string_view engineId,
    std::string_view token);
BrokerHandlerId RpcCallCreateProtectionHandlerFromTemplateId(std::string_view templateId,
                                                             std::string_view user,
                                                             std::string_view engineId,
                                                             std::string_view token);
// With the rights of the latest RpcCallSetUserDefinedRights.
BrokerHandlerId RpcCallCreateProtectionHandlerFromUserRights(std::string_view user,
                                                             std::string_view engineId,
                                                             std::string_view token);

// Sends nothing for the id 0.
void RpcCallDeleteProtectionHandlerDataInPIBroker(BrokerHandlerId handler);

bool RpcCallCanCheckRights(BrokerHandlerId handler);
bool RpcCallCheckAccessRight(BrokerHandlerId handler, std::string_view right);
// Raises kHostErrNoLicense when the broker reports an error.
std::vector<uint8_t> RpcCallGetPublishingLicense(BrokerHandlerId handler);
// The text for ParseUserRightsJson. Throws BrokerFailure when there is none.
std::string RpcCallListUserIdsUDP(BrokerHandlerId handler);
uint32_t RpcCallGetProtectedContentLength(BrokerHandlerId handler, uint32_t plainLength);

// These two append to `output`, and raise kHostErrGeneral when the broker's SDK fails. `size` may
// be null. With `framed` the broker checks the content's length and takes it off; with `sizeOnly`
// it only tells the size, and nothing is raised.
bool RpcCallDecryptDataUsingProtectionHandler(BrokerHandlerId handler, std::string_view input,
                                              ContentBuffer& output, int64_t* size, bool framed,
                                              bool sizeOnly);
bool RpcCallEncryptDataUsingProtectionHandler(BrokerHandlerId handler, std::string_view input,
                                              ContentBuffer& output, int64_t* size);

struct ChunkOutcome {
  bool succeeded = false;
  // The bytes written, on the broker's word. After a failure, the size to retry with, or 0.
  uint32_t size = 0;
};

// The broker reads `chunk` and writes `block` in our memory. The block holds ChunkBlockSize bytes,
// or ChunkRetryBlockSize in a retry. A content's chunks go in order, and offset 0 starts anew.
ChunkOutcome RpcCallDecryptFileChunk(BrokerHandlerId handler, std::string_view chunk,
                                     uint32_t offset, bool last, bool framed, char* block);
ChunkOutcome RpcCallEncryptFileChunk(BrokerHandlerId handler, std::string_view chunk,
                                     uint32_t offset, bool last, char* block);

// True when the call fails.
bool RpcCallIsAccessTokenEmpty();
std::string RpcCallGetProtectionEngineId();

}  // namespace veltr
