/*
 * Encrypts and decrypts whole buffers by laying the SDK's protected streams over them. Decryption
 * opens such a stream on the input and either tells the plain size or reads everything and strips
 * the length. Encryption frames the input if asked, then writes it through a stream that ends in
 * the output. The SDK work of both runs inside FillOrClear, so a failure leaves the output empty.
 */
#include <istream>
#include <ostream>
#include <span>
#include <utility>

#include "base/log.h"
#include "host/frame.h"
#include "local/services_local.h"
#include "model/content_framing.h"
#include "platform/mipns/stream.h"

namespace veltr {
namespace {

constexpr auto kPrefixSize = static_cast<int64_t>(kContentLengthSize);

// The plain content of `input`, which is not empty. Nothing is copied.
std::shared_ptr<mipns::Stream> OpenPlain(const mipns::ProtectionHandler& handler,
                                         ContentBuffer& input) {
  // The stream reads from `input` itself, so the buffer has to outlive the returned stream.
  const auto backing = mipns::CreateStreamFromStdStream(std::make_shared<std::istream>(&input));
  auto plain = handler.CreateProtectedStream(backing, 0, backing->Size());
  plain->Seek(0);
  return plain;
}

// A framed size has to exceed the prefix: exactly kPrefixSize bytes fail, and one byte more gives
// 1. Unframed, 0 is a valid size.
bool TellPlainSize(int64_t size, bool framed, int64_t& plainSize) {
  if (framed && size <= kPrefixSize) return false;
  plainSize = framed ? size - kPrefixSize : size;
  return true;
}

bool ReadWhole(mipns::Stream& stream, ContentBuffer& content) {
  const std::span<char> room = content.PrepareAppend(stream.Size());
  // A short read fails before the commit, so a partly filled room is not counted as content.
  if (stream.Read(room) != std::ssize(room)) return false;
  content.CommitAppend(room.size());
  return true;
}

bool Protect(const mipns::ProtectionHandler& handler, std::string_view plain,
             ContentBuffer& output) {
  output.Reserve(handler.GetProtectedContentLength(std::ssize(plain)));
  const auto stream = handler.CreateProtectedStream(
      mipns::CreateStreamFromStdStream(std::make_shared<std::ostream>(&output)), 0, 0);
  // Success includes the flush, since a write alone may leave data waiting in the stream.
  return stream->Write(plain) == std::ssize(plain) && stream->Flush();
}

// Runs `fill`, which calls only the SDK, and leaves nothing in `output` unless it succeeds.
template <typename Fill>
bool FillOrClear(ContentBuffer& output, Fill fill) {
  try {
    if (fill()) return true;
  } catch (...) {
    // Cleared before the error is raised, because raising leaves the function and the clearing
    // below is not reached.
    output.Clear();
    RaiseHostError(kHostErrGeneral);
  }
  output.Clear();
  return false;
}

}  // namespace

bool VELTRServicesLocal::DecryptDataUsingProtectionHandlerLocal(
    const mipns::ProtectionHandler& handler, ContentBuffer& input, ContentBuffer& output,
    int64_t* plainSize, bool framed) {
  WriteLogLine("VELTRServicesLocal::DecryptDataUsingProtectionHandlerLocal");
  // Empty input never reaches the SDK. Reading it succeeds and leaves `output` alone; asking for
  // its size gives 0 unframed and fails framed, as there is no room for the length.
  if (input.Empty()) return !plainSize || TellPlainSize(0, framed, *plainSize);
  return FillOrClear(output, [&] {
    const auto plain = OpenPlain(handler, input);
    if (plainSize) return TellPlainSize(plain->Size(), framed, *plainSize);
    return ReadWhole(*plain, output) && (!framed || StripContentLength(output));
  });
}

bool VELTRServicesLocal::EncryptDataUsingProtectionHandlerLocal(
    const mipns::ProtectionHandler& handler, ContentBuffer& input, ContentBuffer& output,
    int64_t* written, bool frameItHere) {
  WriteLogLine("VELTRServicesLocal::EncryptDataUsingProtectionHandlerLocal");
  return FillOrClear(output, [&] {
    const auto plain = PrepareEncryptInputBuffer(frameItHere, input);
    // The limit allows for the prefix on top of the largest content.
    if (!plain || plain->size() > kContentLengthSize + kMaxContentLength) return false;
    if (!Protect(handler, *plain, output)) return false;
    // Counts the plain bytes with any prefix, not the protected ones. For empty input `*written`
    // keeps its old value.
    if (written && !plain->empty()) *written = std::ssize(*plain);
    return true;
  });
}

}  // namespace veltr
