/*
 * Buffers a stream's content so that it can be encrypted or decrypted as one piece. When
 * decrypting, the first FillBlock reads the whole base stream and has the variant decrypt it, and
 * later calls hand out the plain bytes block by block. When encrypting, Collect gathers plain
 * bytes until Finish has the variant protect and write them. Attempt guards these steps, so that
 * after one failure all later ones fail too.
 */
#include "security/crypt_stream_handler.h"

#include <utility>

#include "host/frame.h"
#include "host/tables.h"
#include "model/content_framing.h"
#include "platform/morvane/morv_support.h"

namespace veltr::CryptStreamHandlerNS {
namespace {

ContentBuffer ReadToEnd(QSStream stream) {
  ContentBuffer content;
  // A count of 0 ends the loop at the end of the stream and after a read error alike, so the
  // caller must check the stream's failure flag.
  while (const size_t count = gMorvSupportHFT->streams.Read(
             content.PrepareAppend(kBlockSize).data(), 1, kBlockSize, stream)) {
    content.CommitAppend(count);
  }
  return content;
}

}  // namespace

CryptStreamHandler::CryptStreamHandler(CryptDirection direction)
    : block_(static_cast<char*>(HeapAllocZeroedOrRaise(1, kBlockSize))), direction_(direction) {}

// A step fails by answering false or by throwing.
template <typename Step>
void CryptStreamHandler::Attempt(Step step) {
  // The flag is set before the step runs, so a step that throws leaves it set. Only a step that
  // answers true clears it.
  if (!std::exchange(failed_, true)) failed_ = !step();
  if (failed_) RaiseHostError(kHostErrGeneral);
}

int32_t CryptStreamHandler::FillBlock(QSStream base) {
  Attempt([&] {
    // Marks the work as done before it is tried, so the base stream is read only once.
    if (std::exchange(decrypted_, true)) return true;
    protected_ = ReadToEnd(base);
    if (base->flags & kStreamFailed) return false;
    if (protected_.Empty()) return true;
    const bool decrypted = Decrypt();
    protected_.Clear();
    return decrypted;
  });
  // With 10000 plain bytes, successive calls give 4096, 4096, 1808 and then 0.
  const size_t count = plain_.View().copy(Block(), kBlockSize);
  plain_.RemovePrefix(count);
  if (plain_.Empty()) plain_.Clear();  // The host may keep the stream open for long.
  return static_cast<int32_t>(count);
}

void CryptStreamHandler::Collect(std::string_view bytes) {
  Attempt([&] {
    // Subtracting from the limit avoids the overflow that adding the two sizes could cause.
    if (bytes.size() > kMaxContentLength - plain_.Size()) return false;
    plain_.Append(bytes);
    return true;
  });
}

void CryptStreamHandler::Finish(QSStream stream) {
  Attempt([&] { return Encrypt(stream, /*lengthPrefix=*/true); });
}

bool CryptStreamHandler::PrepareEncryption(QSStream stream, bool lengthPrefix) {
  return stream && direction_ == CryptDirection::kEncrypt &&
         (!lengthPrefix || PrependContentLength(plain_, plain_.Size()));
}

bool CryptStreamHandler::WriteProtectedContent(QSStream stream,
                                               const ContentBuffer& protectedContent) {
  if (protectedContent.Empty()) return false;
  plain_.Clear();  // Before the host makes a third copy.
  const std::string_view bytes = protectedContent.View();
  // Everything is written as a single item, so the result is 1 only if all of it went out.
  return gMorvSupportHFT->streams.Write(bytes.data(), bytes.size(), 1, stream->base) == 1;
}

}  // namespace veltr::CryptStreamHandlerNS
