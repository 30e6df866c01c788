#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/content_buffer.h"
#include "platform/mipns/content_cipher.h"
#include "standins/broker/client.h"

namespace standin::broker {

// Memory that one request after another reuses.
class Workspace {
 public:
  std::span<char> Input(size_t size) { return input_.PrepareAppend(size); }
  // The cipher's output, until the next call.
  std::string_view Process(mipns::ContentCipher& cipher, std::string_view piece, bool last);

 private:
  veltr::ContentBuffer input_;
  veltr::ContentBuffer output_;
};

enum class TransferKind { kEncrypt, kDecrypt, kDecryptFramed };

struct Chunk {
  TransferKind kind;
  uint64_t input;  // an address of the client's
  uint32_t length;
  uint32_t offset;
  bool last;
  uint64_t output;  // an address of the client's
};

// One content on its way from the client's memory through a cipher and back, chunk by chunk.
class ChunkTransfer {
 public:
  struct Outcome {
    bool written;  // if not, the block is too small and the chunk is to come again
    uint32_t size;
  };

  // A first attempt takes its block to be `blockShortfall` bytes smaller than it is.
  ChunkTransfer(TransferKind kind, std::unique_ptr<mipns::ContentCipher> cipher,
                size_t blockShortfall = 0);

  // After an exception the transfer is of no more use.
  Outcome Process(const Chunk& chunk, Client& client, Workspace& workspace);

  // Whether this is the chunk that was sent back for a larger block.
  bool AwaitsRetryOf(const Chunk& chunk) const;

 private:
  struct Retry {
    uint32_t length;
    bool last;
  };

  size_t MissingLengthBytes() const;
  void Stream(const Chunk& chunk, size_t outputSize, Client& client, Workspace& workspace);

  TransferKind kind_;
  std::unique_ptr<mipns::ContentCipher> cipher_;
  size_t blockShortfall_;
  uint64_t nextOffset_ = 0;
  uint64_t written_ = 0;
  std::string lengthBytes_;
  std::optional<Retry> retry_;
};

}  // namespace standin::broker
