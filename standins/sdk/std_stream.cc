// SDK streams over the standard library's. They go straight to the stream buffer, which reports
// short counts and lets its exceptions out, where the stream would only set a flag.
#include <istream>
#include <ostream>
#include <utility>

#include "platform/mipns/stream.h"
#include "standins/sdk/errors.h"

namespace standin::sdk {
namespace {

[[noreturn]] void ThrowUnsupported() {
  Throw(ErrorType::kBadInput, "The stream does not support the operation.");
}

// The stream's buffer, keeping the stream alive.
template <typename StdStream>
std::shared_ptr<std::streambuf> BufferOf(const std::shared_ptr<StdStream>& stream) {
  CountContentCall();
  if (!stream || !stream->rdbuf()) Throw(ErrorType::kBadInput, "There is no stream.");
  return {stream, stream->rdbuf()};
}

class InputStream final : public mipns::Stream {
 public:
  explicit InputStream(std::shared_ptr<std::streambuf> buffer) : buffer_(std::move(buffer)) {}

  int64_t Read(std::span<char> buffer) override {
    return buffer_->sgetn(buffer.data(), std::ssize(buffer));
  }
  int64_t Write(std::string_view /*bytes*/) override { ThrowUnsupported(); }
  bool Flush() override { return true; }
  void Seek(int64_t position) override { Move(position, std::ios::beg); }

  int64_t Size() override {
    const int64_t position = Move(0, std::ios::cur);
    const int64_t size = Move(0, std::ios::end);
    Seek(position);
    return size;
  }

 private:
  int64_t Move(int64_t offset, std::ios::seekdir origin) {
    const int64_t position = buffer_->pubseekoff(offset, origin, std::ios::in);
    if (position < 0) ThrowUnsupported();
    return position;
  }

  std::shared_ptr<std::streambuf> buffer_;
};

class OutputStream final : public mipns::Stream {
 public:
  explicit OutputStream(std::shared_ptr<std::streambuf> buffer) : buffer_(std::move(buffer)) {}

  int64_t Read(std::span<char> /*buffer*/) override { ThrowUnsupported(); }

  int64_t Write(std::string_view bytes) override {
    const int64_t count = buffer_->sputn(bytes.data(), std::ssize(bytes));
    written_ += count;
    return count;
  }

  bool Flush() override { return buffer_->pubsync() == 0; }
  void Seek(int64_t /*position*/) override { ThrowUnsupported(); }
  int64_t Size() override { return written_; }

 private:
  std::shared_ptr<std::streambuf> buffer_;
  int64_t written_ = 0;
};

}  // namespace
}  // namespace standin::sdk

namespace mipns {

std::shared_ptr<Stream> CreateStreamFromStdStream(const std::shared_ptr<std::istream>& input) {
  return std::make_shared<standin::sdk::InputStream>(standin::sdk::BufferOf(input));
}

std::shared_ptr<Stream> CreateStreamFromStdStream(const std::shared_ptr<std::ostream>& output) {
  return std::make_shared<standin::sdk::OutputStream>(standin::sdk::BufferOf(output));
}

}  // namespace mipns
