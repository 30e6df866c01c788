#include "standins/broker/chunk_transfer.h"

#include <algorithm>
#include <utility>

#include "model/content_framing.h"
#include "rpc/requests.h"
#include "standins/broker/refusal.h"

namespace standin::broker {
namespace {

// Small enough that a piece stays in the processor's cache from being read to being written.
constexpr size_t kPieceSize = 256 << 10;

}  // namespace

std::string_view Workspace::Process(mipns::ContentCipher& cipher, std::string_view piece,
                                    bool last) {
  const std::span<char> output = output_.PrepareAppend(cipher.GetOutputSize(piece.size(), last));
  return {output.data(), cipher.Process(piece, last, output)};
}

ChunkTransfer::ChunkTransfer(TransferKind kind, std::unique_ptr<mipns::ContentCipher> cipher,
                             size_t blockShortfall)
    : kind_(kind), cipher_(std::move(cipher)), blockShortfall_(blockShortfall) {}

ChunkTransfer::Outcome ChunkTransfer::Process(const Chunk& chunk, Client& client,
                                              Workspace& workspace) {
  if (chunk.kind != kind_ || chunk.offset != nextOffset_) Refuse("The chunk is out of order.");
  if (retry_ && (retry_->length != chunk.length || retry_->last != chunk.last)) {
    Refuse("The chunk is not the one that was to come again.");
  }

  size_t size = cipher_->GetOutputSize(chunk.length, chunk.last);
  size -= std::min(size, MissingLengthBytes());
  if (size > UINT32_MAX) Refuse("The chunk is too long.");
  // The cipher has held bytes back, so a short last chunk can outgrow its first block.
  const size_t blockSize = veltr::ChunkBlockSize(chunk.length);
  if (!retry_ && size > blockSize - std::min(blockSize, blockShortfall_)) {
    retry_ = Retry{chunk.length, chunk.last};
    return {false, static_cast<uint32_t>(size)};
  }
  retry_.reset();

  Stream(chunk, size, client, workspace);
  nextOffset_ += chunk.length;
  written_ += size;
  if (chunk.last && kind_ == TransferKind::kDecryptFramed &&
      veltr::ReadContentLength(lengthBytes_) != written_) {
    Refuse("The content is not as long as it says.");
  }
  return {true, static_cast<uint32_t>(size)};
}

bool ChunkTransfer::AwaitsRetryOf(const Chunk& chunk) const {
  return retry_ && chunk.kind == kind_ && chunk.offset == nextOffset_ &&
         chunk.length == retry_->length && chunk.last == retry_->last;
}

size_t ChunkTransfer::MissingLengthBytes() const {
  if (kind_ != TransferKind::kDecryptFramed) return 0;
  return veltr::kContentLengthSize - lengthBytes_.size();
}

void ChunkTransfer::Stream(const Chunk& chunk, size_t outputSize, Client& client,
                           Workspace& workspace) {
  size_t read = 0;
  size_t written = 0;
  do {
    const std::span<char> piece = workspace.Input(std::min(kPieceSize, chunk.length - read));
    if (!client.ReadMemory(chunk.input + read, piece)) Refuse("The chunk cannot be read.");
    read += piece.size();

    std::string_view output = workspace.Process(*cipher_, {piece.data(), piece.size()},
                                                chunk.last && read == chunk.length);
    const std::string_view lengthBytes = output.substr(0, MissingLengthBytes());
    lengthBytes_ += lengthBytes;
    output.remove_prefix(lengthBytes.size());

    if (output.size() > outputSize - written ||
        !client.WriteMemory(chunk.output + written, output)) {
      Refuse("The output block cannot be written.");
    }
    written += output.size();
  } while (read < chunk.length);
}

}  // namespace standin::broker
