// Protection handlers, and the content that goes through them.
#include <utility>
#include <vector>

#include "model/broker_json.h"
#include "model/content_framing.h"
#include "model/protection_descriptor.h"
#include "standins/broker/routes.h"

namespace standin::broker {
namespace {

using enum veltr::BrokerRequestId;
using veltr::ProtectionDescriptorImplNS::ProtectionDescriptorImpl;

// The first value of most requests is a handler's id.
const mipns::ProtectionHandler& HandlerOf(Session& session, const Exchange& call) {
  // Find refuses an unknown id by throwing, so callers can use the handler without a check of
  // their own.
  return *session.Find(call.Number(0)).handler;
}

// In the requests about a new handler, the user and the engine follow what it is made from.
Account AccountOf(const Exchange& call) { return {call.Text(1), call.Text(2)}; }

// In these requests value 0 is the license itself, not a handler's id. The bytes are copied into a
// vector of their own.
std::vector<uint8_t> LicenseOf(const Exchange& call) {
  return {call.Bytes(0).begin(), call.Bytes(0).end()};
}

void PrepareProtectionEngine(Session& session, Exchange& call) {
  session.engines->LoadProtectionProfile();
  call.ReplyDefaults();
}

void AuthInfoFromLicense(Session& /*session*/, Exchange& call) {
  // No engine is needed here, because the challenge is read out of the license. It may be empty,
  // which ReplyAuthInfo turns into a reply of its own.
  call.ReplyAuthInfo(
      mipns::ProtectionProfile::GetPublishingLicenseInfo(LicenseOf(call))->challenge);
}

void AuthInfoFromTemplate(Session& session, Exchange& call) {
  call.ReplyAuthInfo(session.engines->ProtectionChallenge(AccountOf(call)));
}

void AuthInfoFromUserRights(Session& session, Exchange& call) {
  // Nothing precedes the user and the engine in this request, so they are values 0 and 1, and
  // AccountOf, which reads 1 and 2, would not fit.
  call.ReplyAuthInfo(session.engines->ProtectionChallenge({call.Text(0), call.Text(1)}));
}

// Stores a new handler and replies with its id. Callers make the handler while passing it in, so
// if that throws, no id is used up and FailCreation replies instead.
void Keep(Session& session, Exchange& call, Engines::Handler handler) {
  // Ids count up from 1. Stopping at INT32_MAX keeps the increment below from overflowing.
  if (session.lastHandlerId == INT32_MAX) Refuse("There are too many protection handlers.");
  session.handlers[++session.lastHandlerId].handler = std::move(handler);
  // The two empty texts and the 0 stand where FailCreation puts the error's message, name and
  // type.
  call.Reply({session.lastHandlerId, kNoText, kNoText, 0});
}

void CreateFromLicense(Session& session, Exchange& call) {
  Keep(session, call, session.engines->Consume(AccountOf(call), call.Text(3), LicenseOf(call)));
}

void Publish(Session& session, Exchange& call, const ProtectionDescriptorImpl& descriptor) {
  Keep(session, call,
       session.engines->Publish(AccountOf(call), call.Text(3),
                                std::make_shared<ProtectionDescriptorImpl>(descriptor)));
}

void CreateFromTemplate(Session& session, Exchange& call) {
  Publish(session, call, ProtectionDescriptorImpl(call.Text(0)));
}

void CreateFromUserRights(Session& session, Exchange& call) {
  const veltr::AdhocRightsStore& store = veltr::GetAdhocRightsStore();
  // The rights are not part of the request. They come from a store shared by the whole process,
  // which Session's constructor clears, so they must have been put there since the session began.
  // Reading them here does not clear them.
  Publish(session, call, {store.rights, store.expiry});
}

void FailCreation(Exchange& call, const mipns::Error& error) {
  // Id 0 marks the failure; Keep increments before it assigns, so no handler ever has that id.
  call.Reply({0, error.GetErrorMessage(), error.GetErrorName(), error.GetErrorType()});
}

void DeleteHandler(Session& session, Exchange& call) {
  // Erasing an unknown id does nothing, so deleting twice gets the same reply as deleting once. A
  // transfer in progress goes with its handler.
  session.handlers.erase(call.Number(0));
  call.ReplyDefaults();
}

void CanCheckRights(Session& session, Exchange& call) {
  call.Reply({HandlerOf(session, call).IsUserOwner()});
}

void CheckAccessRight(Session& session, Exchange& call) {
  call.Reply({HandlerOf(session, call).HasRight(call.Bytes(1))});
}

void GetLicense(Session& session, Exchange& call) {
  const std::vector<uint8_t> license = HandlerOf(session, call).GetSerializedPublishingLicense();
  // The false says that the license was obtained; FailLicense sends true in its place.
  call.Reply({std::string(license.begin(), license.end()), false});
}

void FailLicense(Exchange& call, const mipns::Error& /*error*/) { call.Reply({kNoText, true}); }

void ListUsers(Session& session, Exchange& call) {
  const auto descriptor = HandlerOf(session, call).GetProtectionDescriptor();
  call.Reply({veltr::BuildDocumentRightsJson(
      descriptor->GetOwner(),
      {descriptor->GetUserRights(), descriptor->GetContentValidUntil().time_since_epoch()})});
}

void GetProtectedLength(Session& session, Exchange& call) {
  const int64_t length = HandlerOf(session, call).GetProtectedContentLength(call.Number(1));
  // The reply's length must fit a signed 32-bit number. The route names no failure function, so a
  // refusal here is answered with the defaults.
  if (length > INT32_MAX) Refuse("The content is too long.");
  call.Reply({length});
}

// Decrypts a whole content in one call, or tells only its size. When framed, the plain text starts
// with its own length, which is checked and then cut off, so that the reply holds just the
// content.
void Decrypt(Session& session, Exchange& call) {
  const auto cipher = HandlerOf(session, call).CreateDecryptor();
  const std::string_view input = call.Bytes(1);
  const bool framed = call.Flag(2);
  const size_t framing = framed ? veltr::kContentLengthSize : 0;

  // Asks the cipher for a size without decrypting anything, and comes before the test for empty
  // input, so an empty input gets a size too. A framed size must exceed the length field, or the
  // subtraction would wrap: with a field of 8 bytes, a size of 5 would become a huge number.
  if (const bool sizeOnly = call.Flag(3); sizeOnly) {
    const size_t size = cipher->GetOutputSize(input.size(), /*last=*/true);
    if (framed && size <= framing) return call.Reply({kNoText, 0, veltr::kContentRefused});
    return call.Reply({kNoText, size - framing, veltr::kContentDone});
  }
  // Empty input counts as done without running the cipher, even when framed, so the length check
  // below is not reached.
  if (input.empty()) return call.Reply({kNoText, 0, veltr::kContentDone});

  const std::string_view plain = session.workspace.Process(*cipher, input, /*last=*/true);
  // The stored length has to match exactly what follows it: if the field took 8 bytes, a plain
  // text of 108 bytes would have to state 100. A mismatch is replied as kContentRefused, whereas
  // an error thrown by the cipher becomes kContentError through FailContent.
  if (framed && veltr::ReadContentLength(plain) != plain.size() - framing) {
    return call.Reply({kNoText, 0, veltr::kContentRefused});
  }
  call.Reply({plain.substr(framing), plain.size() - framing, veltr::kContentDone});
}

void Encrypt(Session& session, Exchange& call) {
  const auto cipher = HandlerOf(session, call).CreateEncryptor();
  const std::string_view output = session.workspace.Process(*cipher, call.Bytes(1), /*last=*/true);
  call.Reply({output, output.size(), veltr::kContentDone});
}

void FailContent(Exchange& call, const mipns::Error& /*error*/) {
  call.Reply({kNoText, 0, veltr::kContentError});
}

// Handles one chunk of a content that is sent over several requests. The cipher's state lives in
// the handler's ChunkTransfer between them, so each handler can have just one transfer at a time.
void Transfer(Session& session, Exchange& call, TransferKind kind, uint64_t output) {
  const Chunk chunk{kind,           call.values[1].number, call.Number(2),
                    call.Number(3), call.Flag(4),          output};
  OpenHandler& open = session.Find(call.Number(0));
  // Put back only when all has gone well, so that a failure ends the transfer.
  std::optional<ChunkTransfer> transfer = std::exchange(open.transfer, std::nullopt);
  // A first chunk starts anew, unless it comes again for a larger block.
  if (chunk.offset == 0 && !(transfer && transfer->AwaitsRetryOf(chunk))) {
    // Both kinds of decryption use the same decryptor; the framed one differs only in the kind
    // that ChunkTransfer is told.
    transfer.emplace(kind,
                     kind == TransferKind::kEncrypt ? open.handler->CreateEncryptor()
                                                    : open.handler->CreateDecryptor(),
                     session.blockShortfall);
  }
  // A chunk with an offset above 0 needs a transfer kept from an earlier request. After a failure
  // there is none, so the client has to begin again at offset 0.
  if (!transfer) Refuse("No transfer is in progress.");

  const ChunkTransfer::Outcome outcome =
      transfer->Process(chunk, session.client, session.workspace);
  // The transfer ends only when the last chunk has been written. If the last chunk was not
  // written, the transfer is kept so that the client can send it again, with the reply's size to
  // go by.
  if (!outcome.written || !chunk.last) open.transfer = std::move(transfer);
  call.Reply({outcome.size, outcome.written});
}

// Value 5 tells whether the content is framed, which moves the output to value 6. Encryption has
// no such flag, so there the output is value 5.
void DecryptChunk(Session& session, Exchange& call) {
  Transfer(session, call, call.Flag(5) ? TransferKind::kDecryptFramed : TransferKind::kDecrypt,
           call.values[6].number);
}

void EncryptChunk(Session& session, Exchange& call) {
  Transfer(session, call, TransferKind::kEncrypt, call.values[5].number);
}

void IsTokenEmpty(Session& session, Exchange& call) {
  call.Reply({!session.engines->HasProtectionToken()});
}

void GetProtectionEngineId(Session& session, Exchange& call) {
  const mipns::ProtectionEngine* const engine = session.engines->ProtectionEngine();
  // Without an engine the reply is an empty text, not a failure. The view only has to last until
  // Reply returns.
  call.Reply({engine ? std::string_view(engine->GetSettings().engineId) : kNoText});
}

// Routes without a third entry fall back on FailWithDefaults, the default in Route. A request
// whose reply has a place for the failure needs its own function here.
constexpr Route kProtectionRouteTable[] = {
    {kPrepareProtectionEngine, PrepareProtectionEngine},
    {kGetProtectionAuthInfoFromPublishingLicense, AuthInfoFromLicense, FailAuthInfo},
    {kGetProtectionAuthInfoFromTemplateId, AuthInfoFromTemplate, FailAuthInfo},
    {kGetProtectionAuthInfoFromUserRights, AuthInfoFromUserRights, FailAuthInfo},
    {kCreateProtectionHandlerFromPublishingLicense, CreateFromLicense, FailCreation},
    {kCreateProtectionHandlerFromTemplateId, CreateFromTemplate, FailCreation},
    {kCreateProtectionHandlerFromUserRights, CreateFromUserRights, FailCreation},
    {kCanCheckRights, CanCheckRights},
    {kCheckAccessRight, CheckAccessRight},
    {kDecryptDataUsingProtectionHandler, Decrypt, FailContent},
    {kGetPublishingLicense, GetLicense, FailLicense},
    {kGetProtectedContentLength, GetProtectedLength},
    {kEncryptDataUsingProtectionHandler, Encrypt, FailContent},
    {kDeleteProtectionHandlerDataInPIBroker, DeleteHandler},
    {kIsAccessTokenEmpty, IsTokenEmpty},
    {kGetProtectionEngineId, GetProtectionEngineId},
    {kListUserIdsUDP, ListUsers},
    {kDecryptFileChunk, DecryptChunk},
    {kEncryptFileChunk, EncryptChunk},
};

}  // namespace

// The table is local to this file, and this span makes it visible to others through the extern
// declaration in routes.h. Being constinit, it is ready before any dynamic initialization runs.
constinit const std::span<const Route> kProtectionRoutes = kProtectionRouteTable;

}  // namespace standin::broker
