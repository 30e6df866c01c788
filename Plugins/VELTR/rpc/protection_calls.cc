/*
 * Wraps broker requests on protection as plain functions: each sends its arguments through RpcCall
 * and picks the answer out of the reply by position. Those positions, and the number and order of
 * the arguments, must agree with the request's row in rpc_table::kRequests. The Create calls yield
 * a handler id, which the later calls pass back to name the handler until it is deleted. The Take
 * helpers serve replies whose shape several requests share.
 */
#include "rpc/protection_calls.h"

#include "host/frame.h"

namespace veltr {
namespace {

using enum BrokerRequestId;

// The view borrows the licence's own bytes, so the licence must outlive the call that sends them.
std::string_view BytesOf(const mipns::PublishingLicenseInfo& license) {
  const std::vector<uint8_t>& bytes = license.serializedLicense;
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Widened to 64 bits to fit the kAddress field, whatever the pointer size of this process.
uint64_t AddressOf(const char* bytes) { return reinterpret_cast<uintptr_t>(bytes); }

BrokerHandlerId TakeHandler(const RpcCallContext& reply) {
  // The error starts at field 1, after the id. It is checked first, so that a reported error is
  // thrown and not returned as an id.
  reply.ThrowReportedError(1);
  return reply.Number(0);
}

// Hands the bytes and the size to whoever wants them, and answers the status.
uint32_t TakeContent(const RpcCallContext& reply, ContentBuffer* output, int64_t* size) {
  const uint32_t status = reply.Number(2);
  // A failed call answers status 0, the fallback, which equals kContentRefused, so callers need no
  // test of their own for it. After a failed call or an SDK error, output and size stay as they
  // were.
  if (!reply.Succeeded() || status == kContentError) return status;
  if (output) output->Append(reply.Bytes(0));
  if (size) *size = reply.Number(1);
  return status;
}

// The reply has the size first and the success second, the reverse of ChunkOutcome.
ChunkOutcome TakeChunk(const RpcCallContext& reply) { return {reply.Flag(1), reply.Number(0)}; }

}  // namespace

void RpcCallPrepareProtectionEngine(std::string_view user, std::string_view engineId) {
  RpcCall<kPrepareProtectionEngine>(user, engineId);
}

BrokerAuthInfo RpcCallGetProtectionAuthInfoFromPublishingLicense(
    const mipns::PublishingLicenseInfo* license, std::string_view user, std::string_view engineId) {
  if (!license) return {};
  return RpcCall<kGetProtectionAuthInfoFromPublishingLicense>(BytesOf(*license), user, engineId)
      .AuthInfo();
}

BrokerAuthInfo RpcCallGetProtectionAuthInfoFromTemplateId(std::string_view templateId,
                                                          std::string_view user,
                                                          std::string_view engineId) {
  if (templateId.empty()) return {};
  return RpcCall<kGetProtectionAuthInfoFromTemplateId>(templateId, user, engineId).AuthInfo();
}

BrokerAuthInfo RpcCallGetProtectionAuthInfoFromUserRights(std::string_view user,
                                                          std::string_view engineId) {
  return RpcCall<kGetProtectionAuthInfoFromUserRights>(user, engineId).AuthInfo();
}

BrokerHandlerId RpcCallCreateProtectionHandlerFromPublishingLicense(
    const mipns::PublishingLicenseInfo* license, std::string_view user, std::string_view engineId,
    std::string_view token) {
  // 0 is the id for no handler, so this case ends without an exception.
  if (!license) return 0;
  return TakeHandler(RpcCall<kCreateProtectionHandlerFromPublishingLicense>(BytesOf(*license), user,
                                                                            engineId, token));
}

BrokerHandlerId RpcCallCreateProtectionHandlerFromTemplateId(std::string_view templateId,
                                                             std::string_view user,
                                                             std::string_view engineId,
                                                             std::string_view token) {
  if (templateId.empty()) return 0;
  return TakeHandler(
      RpcCall<kCreateProtectionHandlerFromTemplateId>(templateId, user, engineId, token));
}

BrokerHandlerId RpcCallCreateProtectionHandlerFromUserRights(std::string_view user,
                                                             std::string_view engineId,
                                                             std::string_view token) {
  // The request has four text fields, and the user fills the first two. With one argument fewer,
  // WriteRecord would refuse the record.
  return TakeHandler(RpcCall<kCreateProtectionHandlerFromUserRights>(user, user, engineId, token));
}

void RpcCallDeleteProtectionHandlerDataInPIBroker(BrokerHandlerId handler) {
  // Callers may pass on whatever a Create call gave them, even the 0 of a call that made no
  // handler.
  if (handler != 0) RpcCall<kDeleteProtectionHandlerDataInPIBroker>(handler);
}

bool RpcCallCanCheckRights(BrokerHandlerId handler) {
  // The fallback is 0, so a call that fails reads as a right that is not there.
  return RpcCall<kCanCheckRights>(handler).Flag(0);
}

bool RpcCallCheckAccessRight(BrokerHandlerId handler, std::string_view right) {
  return RpcCall<kCheckAccessRight>(handler, right).Flag(0);
}

std::vector<uint8_t> RpcCallGetPublishingLicense(BrokerHandlerId handler) {
  // Field 1 is the error flag. A failed call leaves it at 0 and the bytes empty, so it gives an
  // empty licence here, while an error that the broker reports goes on to the raise below.
  if (const auto reply = RpcCall<kGetPublishingLicense>(handler); !reply.Flag(1)) {
    return {reply.Bytes(0).begin(), reply.Bytes(0).end()};
  }
  // No value is returned after this, so the function relies on RaiseHostError not coming back.
  RaiseHostError(kHostErrNoLicense);
}

std::string RpcCallListUserIdsUDP(BrokerHandlerId handler) {
  std::string json = RpcCall<kListUserIdsUDP>(handler).Text(0);
  if (json.empty()) throw BrokerFailure();  // Even a document without users has an owner.
  return json;
}

uint32_t RpcCallGetProtectedContentLength(BrokerHandlerId handler, uint32_t plainLength) {
  return RpcCall<kGetProtectedContentLength>(handler, plainLength).Number(0);
}

bool RpcCallDecryptDataUsingProtectionHandler(BrokerHandlerId handler, std::string_view input,
                                              ContentBuffer& output, int64_t* size, bool framed,
                                              bool sizeOnly) {
  // Only one of the two results is asked for: the bytes in a normal call, the size with sizeOnly.
  // An SDK error in a sizeOnly call therefore ends as a plain false, while in a normal call it is
  // raised. A refusal is false in both.
  const uint32_t status =
      TakeContent(RpcCall<kDecryptDataUsingProtectionHandler>(handler, input, framed, sizeOnly),
                  sizeOnly ? nullptr : &output, sizeOnly ? size : nullptr);
  if (status == kContentError && !sizeOnly) RaiseHostError(kHostErrGeneral);
  return status == kContentDone;
}

bool RpcCallEncryptDataUsingProtectionHandler(BrokerHandlerId handler, std::string_view input,
                                              ContentBuffer& output, int64_t* size) {
  const uint32_t status =
      TakeContent(RpcCall<kEncryptDataUsingProtectionHandler>(handler, input), &output, size);
  if (status == kContentError) RaiseHostError(kHostErrGeneral);
  // The SDK error has been raised above, so what is left to tell apart is a refusal, or a failed
  // call, which has the same status 0.
  return status != kContentRefused;
}

ChunkOutcome RpcCallDecryptFileChunk(BrokerHandlerId handler, std::string_view chunk,
                                     uint32_t offset, bool last, bool framed, char* block) {
  // Only the addresses travel, not the contents, so both buffers must stay in place until the
  // reply is here. The arguments follow the seven fields of kDecryptFileChunk; the encrypting
  // request has no framed field, and so six.
  return TakeChunk(RpcCall<kDecryptFileChunk>(handler, AddressOf(chunk.data()), chunk.size(),
                                              offset, last, framed, AddressOf(block)));
}

ChunkOutcome RpcCallEncryptFileChunk(BrokerHandlerId handler, std::string_view chunk,
                                     uint32_t offset, bool last, char* block) {
  return TakeChunk(RpcCall<kEncryptFileChunk>(handler, AddressOf(chunk.data()), chunk.size(),
                                              offset, last, AddressOf(block)));
}

// The reply's field falls back to 1, by OrOne, which is why a failed call counts as an empty
// token.
bool RpcCallIsAccessTokenEmpty() { return RpcCall<kIsAccessTokenEmpty>(kRpcPlaceholder).Flag(0); }

std::string RpcCallGetProtectionEngineId() {
  return RpcCall<kGetProtectionEngineId>(kRpcPlaceholder).Text(0);
}

}  // namespace veltr
