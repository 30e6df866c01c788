// The content rows of VELTRServicesRemote.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <new>
#include <optional>
#include <span>

#include "base/chunk_size.h"
#include "base/log.h"
#include "model/content_framing.h"
#include "platform/os/random.h"
#include "remote/services_remote.h"
#include "rpc/protection_calls.h"

namespace veltr {
namespace {

struct Chunk {
  std::string_view bytes;
  uint32_t offset;
  bool last;
};

// A direction of the chunked transfer: its words in the log, and its request.
struct ChunkedTransfer {
  const char* name;
  const char* activity;
  const char* product;
  std::function<ChunkOutcome(const Chunk& chunk, char* block)> send;
  // Whether the whole output can have this size. A broker that claims a few bytes more than it
  // wrote is caught here, where the pattern below cannot tell them from content.
  std::function<bool(size_t size)> vouchesFor;
};

// The broker writes a chunk's output from the start of its block, and only the size in its reply
// tells where it stopped. So each block is first filled with a pattern that is new to every
// transfer: no byte that the broker leaves alone brings earlier memory along, and a reply that
// claims a whole pattern or more beyond what the broker wrote ends in the pattern, and is refused.
// True content may end in a shorter run of it, so a smaller excess is left to the size of the
// whole.
class BlockPattern {
 public:
  BlockPattern() { os::FillRandom(pattern_); }

  void Fill(std::span<char> block) const {
    size_t filled = std::min(block.size(), pattern_.size());
    std::memcpy(block.data(), pattern_.data(), filled);
    // Doubling, which keeps pattern_[i % kLength] at each position i.
    while (filled < block.size()) {
      const size_t count = std::min(filled, block.size() - filled);
      std::memcpy(block.data() + filled, block.data(), count);
      filled += count;
    }
  }

  // Whether the first `size` bytes of a filled block end in bytes that nobody wrote.
  bool EndsUnwritten(const char* block, size_t size) const {
    if (size < kLength) return false;
    for (size_t i = size - kLength; i < size; ++i) {
      if (block[i] != pattern_[i % kLength]) return false;
    }
    return true;
  }

 private:
  // Enough that no true content ends in the pattern but by a chance of one in 2^128.
  static constexpr size_t kLength = 16;

  std::array<char, kLength> pattern_;
};

// The output block is the room behind the output's content, so the result is never copied.
ChunkOutcome SendChunk(const ChunkedTransfer& transfer, const Chunk& chunk, size_t blockSize,
                       const BlockPattern& pattern, ContentBuffer& output) {
  std::span<char> block;
  try {
    block = output.PrepareAppend(blockSize);
  } catch (const std::bad_alloc&) {
    WriteLogLine(transfer.name, ": Failed to allocate memory for ", transfer.product, " chunk");
    return {};
  }
  pattern.Fill(block);
  const ChunkOutcome outcome = transfer.send(chunk, block.data());
  if (!outcome.succeeded) return outcome;
  if (outcome.size == 0 || outcome.size > blockSize ||
      pattern.EndsUnwritten(block.data(), outcome.size)) {
    return {};
  }
  output.CommitAppend(outcome.size);
  return outcome;
}

bool SendChunks(const ChunkedTransfer& transfer, std::string_view input, ContentBuffer& output) {
  if (input.size() > UINT32_MAX) return false;  // Offsets travel in 32 bits.
  const BlockPattern pattern;
  // Room for all the first attempts, so that the output does not move. Untouched pages are free.
  output.Reserve(output.Size() + ChunkBlockSize(input.size()));

  const auto chunkSize = static_cast<size_t>(VELTRUtils::GetChunkSize(std::ssize(input)));
  for (size_t offset = 0; offset < input.size(); offset += chunkSize) {
    const Chunk chunk = {input.substr(offset, chunkSize), static_cast<uint32_t>(offset),
                         offset + chunkSize >= input.size()};
    ChunkOutcome outcome =
        SendChunk(transfer, chunk, ChunkBlockSize(chunk.bytes.size()), pattern, output);
    if (!outcome.succeeded && outcome.size > 0) {
      outcome = SendChunk(transfer, chunk, ChunkRetryBlockSize(outcome.size), pattern, output);
    }
    if (!outcome.succeeded) return false;
  }
  return true;
}

bool RunTransfer(const ChunkedTransfer& transfer, std::string_view input, ContentBuffer& output,
                 int64_t* size) {
  const size_t sizeBefore = output.Size();
  try {
    if (SendChunks(transfer, input, output) && transfer.vouchesFor(output.Size() - sizeBefore)) {
      if (size) *size = std::ssize(output.View());
      WriteLogLine(transfer.name, " completed: ", output.Size(), " bytes");
      return true;
    }
    WriteLogLine(transfer.name, ": ", transfer.activity, " failed");
  } catch (const std::exception& error) {
    WriteLogLine("Exception in ", transfer.name, ": ", error.what());
  } catch (...) {
    WriteLogLine("Unknown exception in ", transfer.name);
  }
  output.Truncate(sizeBefore);  // Only the last chunk vouches for the whole.
  return false;
}

}  // namespace

bool VELTRServicesRemote::DecryptDataUsingProtectionHandlerRemote(BrokerHandlerId handler,
                                                                  const ContentBuffer& input,
                                                                  ContentBuffer& output,
                                                                  int64_t* size, bool framed,
                                                                  bool sizeOnly) {
  WriteLogLine("VELTRServicesRemote::DecryptDataUsingProtectionHandlerRemote");
  return RpcCallDecryptDataUsingProtectionHandler(handler, input.View(), output, size, framed,
                                                  sizeOnly);
}

bool VELTRServicesRemote::EncryptDataUsingProtectionHandlerRemote(BrokerHandlerId handler,
                                                                  ContentBuffer& input,
                                                                  ContentBuffer& output,
                                                                  int64_t* size, bool frameItHere) {
  WriteLogLine("VELTRServicesRemote::EncryptDataUsingProtectionHandlerRemote");
  const std::optional<std::string_view> plain = PrepareEncryptInputBuffer(frameItHere, input);
  return plain && RpcCallEncryptDataUsingProtectionHandler(handler, *plain, output, size);
}

bool VELTRServicesRemote::DecryptMIPFileChunked(BrokerHandlerId handler, const ContentBuffer& input,
                                                ContentBuffer& output, int64_t* size, bool framed) {
  WriteLogLine("VELTRServicesRemote::DecryptMIPFileChunked");
  const auto DecryptChunk = [=](const Chunk& chunk, char* block) {
    return RpcCallDecryptFileChunk(handler, chunk.bytes, chunk.offset, chunk.last, framed, block);
  };
  // With `framed` the broker takes the length off the plain content and checks it against its own
  // count alone, so nothing here sees it. The block pattern refuses a claim of 16 bytes or more
  // beyond what was written; any other miscount is caught here, where the plain size must be one
  // whose protected length is the input's. Not caught: a miscount within the padding of a cipher
  // that pads to whole blocks, and content that the broker decrypts wrongly but counts rightly.
  const auto MatchesInput = [=, protectedSize = input.Size()](size_t plainSize) {
    if (protectedSize == 0) return plainSize == 0;  // Nothing was sent, and nothing is to be asked.
    const size_t framedSize = plainSize + (framed ? kContentLengthSize : 0);
    return framedSize <= UINT32_MAX &&
           RpcCallGetProtectedContentLength(handler, static_cast<uint32_t>(framedSize)) ==
               protectedSize;
  };
  return RunTransfer(
      {"DecryptMIPFileChunked", "Decryption", "decrypted", DecryptChunk, MatchesInput},
      input.View(), output, size);
}

bool VELTRServicesRemote::EncryptMIPFileChunked(BrokerHandlerId handler, ContentBuffer& input,
                                                ContentBuffer& output, int64_t* size,
                                                bool frameItHere) {
  WriteLogLine("VELTRServicesRemote::EncryptMIPFileChunked - Start");
  const auto EncryptChunk = [=](const Chunk& chunk, char* block) {
    return RpcCallEncryptFileChunk(handler, chunk.bytes, chunk.offset, chunk.last, block);
  };
  const std::optional<std::string_view> plain = PrepareEncryptInputBuffer(frameItHere, input);
  if (!plain) return false;
  // Protected content that is longer or shorter than its plain length calls for would not open.
  const auto ProtectedSize = [=, length = plain->size()](size_t size) {
    return length <= UINT32_MAX &&
           size == RpcCallGetProtectedContentLength(handler, static_cast<uint32_t>(length));
  };
  return RunTransfer(
      {"EncryptMIPFileChunked", "Encryption", "encrypted", EncryptChunk, ProtectedSize}, *plain,
      output, size);
}

uint32_t VELTRServicesRemote::GetProtectedContentLength(BrokerHandlerId handler,
                                                        uint32_t plainLength) {
  WriteLogLine("VELTRServicesRemote::GetProtectedContentLength");
  return RpcCallGetProtectedContentLength(handler, plainLength);
}

}  // namespace veltr
