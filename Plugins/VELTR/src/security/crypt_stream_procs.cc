// The procedures of a crypt filter. No exception leaves them but the host error of a failed close.
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "host/frame.h"
#include "platform/morvane/stream.h"
#include "security/crypt_stream_handler.h"

namespace veltr::CryptStreamHandlerNS {

CryptStreamHandler* StreamHandlerFromClientData(void* clientData) {
  return static_cast<CryptStreamHandler*>(clientData);
}

namespace {

int32_t Stop(QSStream stream, uint32_t flag) {
  stream->flags |= flag;
  return kEndOfStream;
}

int32_t CryptStreamReadProc(QSStream stream) {
  CryptStreamHandler* const handler = StreamHandlerFromClientData(stream->clientData);
  // The block is emptied before the refill, so a failure leaves no old bytes for the host to read
  // again.
  stream->position = stream->block;
  stream->count = stream->blockSize = 0;
  if (!handler || !Contain([&] { stream->blockSize = handler->FillBlock(stream->base); })) {
    return Stop(stream, kStreamFailed);
  }
  if (stream->blockSize == 0) return Stop(stream, kStreamAtEnd);
  // One byte is returned directly, so a full block of 4096 leaves 4095 to read, and a block of one
  // byte leaves 0.
  stream->count = stream->blockSize - 1;
  // The cast keeps a byte such as 0xFF at 255; as a signed char it could come out negative and be
  // mistaken for a special result.
  return static_cast<unsigned char>(*stream->position++);
}

int32_t CryptStreamUngetProc(int32_t byte, QSStream stream) {
  // At the start of the block there is no room to step back, so the byte is refused.
  if (byte == kEndOfStream || stream->position == stream->block) return kEndOfStream;
  ++stream->count;
  *--stream->position = static_cast<char>(byte);
  return byte;
}

int32_t CryptStreamWriteProc(int32_t byte, QSStream stream) {
  CryptStreamHandler* const handler = StreamHandlerFromClientData(stream->clientData);
  if (!handler) return Stop(stream, kStreamFailed);
  const char last = static_cast<char>(byte);
  // The buffered bytes go first and the new byte after them, which keeps the order of writing. A
  // full block therefore hands over 4097 bytes in one call.
  const bool taken = Contain([&] {
    handler->Collect({stream->block, stream->position});
    handler->Collect({&last, 1});
  });
  // Also after a failure: a host that writes on must not overrun the block.
  stream->position = stream->block;
  stream->count = kBlockSize;
  return taken ? byte : Stop(stream, kStreamFailed);
}

// Ends the handler's life, and answers whether all that was written has reached the base stream.
bool Finish(QSStream stream) {
  // The pointer is taken out of the stream at once, so the procedures find no handler afterwards
  // and a second close does nothing. The handler is destroyed when this function returns.
  const std::unique_ptr<CryptStreamHandler> handler(
      StreamHandlerFromClientData(std::exchange(stream->clientData, nullptr)));
  // This view points into the handler's own block and stays valid only while the handler lives. It
  // has to be taken before the pointers are cleared.
  const std::string_view rest(stream->block, stream->position);
  stream->block = stream->position = nullptr;
  stream->count = 0;

  // A decrypting filter has nothing to store. For an encrypting one, the bytes still in the block
  // must be collected before the whole content is protected.
  const bool stored = handler->Direction() == CryptDirection::kDecrypt || Contain([&] {
                        handler->Collect(rest);
                        handler->Finish(stream);
                      });
  QSStream base = stream->base;
  // Runs even when storing has failed, so the base stream is detached either way. A missing base
  // or detach procedure counts as success.
  const bool detached = !base || !base->procs.detach || Contain([&] { base->procs.detach(base); });
  return stored && detached;
}

int32_t CryptStreamCloseProc(QSStream stream) {
  // The error is raised only after Finish has returned, when the handler is already destroyed and
  // the base has been dealt with.
  if (stream->clientData && !Finish(stream)) RaiseHostError(kHostErrGeneral);
  return 0;
}

int32_t CryptStreamNoOpProc(QSStream /*stream*/) { return 0; }

}  // namespace

void InstallCryptStreamProcs(std::unique_ptr<CryptStreamHandler> handler,
                             QSStream filter) noexcept {
  QSStreamProcs& procs = filter->procs;
  if (handler->Direction() == CryptDirection::kEncrypt) {
    procs.write = CryptStreamWriteProc;
    // For writing, `count` is the room left in the block; for reading, it is the number of bytes
    // still unread. The 0 below makes the first read go to the read procedure.
    filter->count = kBlockSize;
  } else {
    procs.read = CryptStreamReadProc;
    procs.unget = CryptStreamUngetProc;
    filter->blockSize = kBlockSize;
    filter->count = 0;
  }
  procs.close = CryptStreamCloseProc;
  procs.flush = procs.reset = procs.detach = CryptStreamNoOpProc;
  filter->block = filter->position = handler->Block();
  // Ownership passes to the stream here, last of all, because the handler is still needed above
  // for its direction and block.
  filter->clientData = handler.release();
}

}  // namespace veltr::CryptStreamHandlerNS
