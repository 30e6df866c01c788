#include "security/crypt_stream_handler.h"

#include "host/frame.h"
#include "host/tables.h"
#include "model/content_framing.h"
#include "platform/morvane/morv_support.h"

namespace veltr::CryptStreamHandlerNS {
namespace {

ContentBuffer ReadToEnd(QSStream stream) {
  ContentBuffer content;
  while (const size_t count = gMorvSupportHFT->streams.Read(
             content.PrepareAppend(kBlockSize).data(), 1, kBlockSize, stream)) {
    content.CommitAppend(count);
  }
  return content;
}

}  // namespace

CryptStreamHandler::CryptStreamHandler(CryptDirection direction)
    : direction_(direction), block_(static_cast<char*>(HeapAllocZeroedOrRaise(1, kBlockSize))) {}

// A step fails by answering false or by throwing.
template <typename Step>
void CryptStreamHandler::Attempt(Step step) {
  if (!std::exchange(failed_, true)) failed_ = !step();
  if (failed_) RaiseHostError(kHostErrGeneral);
}

int32_t CryptStreamHandler::FillBlock(QSStream base) {
  Attempt([&] {
    if (std::exchange(decrypted_, true)) return true;
    ContentBuffer protectedContent = ReadToEnd(base);
    if (base->flags & kStreamFailed) return false;
    return protectedContent.Empty() || Cipher().Decrypt(protectedContent, plain_);
  });
  const size_t count = plain_.View().copy(Block(), kBlockSize);
  plain_.RemovePrefix(count);
  if (plain_.Empty()) plain_.Clear();  // The host may keep the stream open for long.
  return static_cast<int32_t>(count);
}

void CryptStreamHandler::Collect(std::string_view bytes) {
  Attempt([&] {
    if (bytes.size() > kMaxContentLength - plain_.Size()) return false;
    plain_.Append(bytes);
    return true;
  });
}

void CryptStreamHandler::Finish(QSStream base) {
  Attempt([&] {
    ContentBuffer protectedContent;
    if (!PrependContentLength(plain_, plain_.Size())) return false;
    if (!Cipher().Encrypt(plain_, protectedContent) || protectedContent.Empty()) return false;
    plain_.Clear();  // Before the host makes a third copy.
    const std::string_view bytes = protectedContent.View();
    return gMorvSupportHFT->streams.Write(bytes.data(), bytes.size(), 1, base) == 1;
  });
}

}  // namespace veltr::CryptStreamHandlerNS
