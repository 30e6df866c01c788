/*
 * Passes strings and streams through the procedures of a document's security handler, decrypting
 * with the current protection and encrypting with the next. Strings take two calls, one for the
 * size and one for the bytes. Streams use a buffered record: bytes move through its block
 * directly, and the handler is called only when the block is used up or full. Filter owns that
 * record and turns the handler's various signs of failure into HostError, while BaseStream below
 * it remembers what really went wrong.
 */
#include "standins/host/documents/crypt_filter.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "standins/host/gate.h"

namespace standin {
namespace {

constexpr char kCannotDecrypt[] = "the document's content cannot be decrypted";
constexpr char kCannotEncrypt[] = "the document's content cannot be encrypted";

// Calls the handler. It raises bare codes, so they are given words here.
template <typename Proc, typename... Arguments>
auto CallHandler(const char* failure, Proc proc, Arguments... arguments) {
  // The code is kept and only the words are replaced.
  try {
    return CallPlugin(proc, arguments...);
  } catch (const HostError& error) {
    throw HostError(error.Code(), failure);
  }
}

std::string CryptString(Document& document, CryptStringProc proc, const std::string& source,
                        const char* failure) {
  if (source.empty()) return {};
  // The handler takes sizes as int32_t, so a longer source must be refused before the casts below.
  if (source.size() > std::numeric_limits<int32_t>::max()) throw HostError(kHostErrBadParameter);

  const auto run = [&](char* destination, int32_t size) {
    const int32_t length = CallHandler(failure, proc, &document.Objects(), nullptr, destination,
                                       source.data(), size, static_cast<int32_t>(source.size()));
    // The source is not empty here, so a length of zero is a failure too. On the second call the
    // handler must also stay within the room it was given.
    if (length <= 0 || (destination && length > size)) throw HostError(kHostErrGeneral, failure);
    return length;
  };
  const int32_t size = run(nullptr, 0);
  std::string result(static_cast<size_t>(size), '\0');
  // The first call may name more than is needed: if it says 32 and the second writes 20, the
  // result is cut to 20.
  result.resize(static_cast<size_t>(run(result.data(), size)));
  return result;
}

// The stream under a filter. It keeps its own failure, which the handler may swallow or rename.
class BaseStream : public Stream {
 public:
  explicit BaseStream(Stream& inner) : inner_(inner) {}

  size_t Read(std::span<char> buffer) override {
    return Watch([&] { return inner_.Read(buffer); });
  }
  size_t Write(std::string_view bytes) override {
    return Watch([&] { return inner_.Write(bytes); });
  }

  uint64_t BytesMoved() const { return bytesMoved_; }
  void RethrowFailure() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  template <typename Transfer>
  size_t Watch(Transfer transfer) {
    // The exception is kept and also passed on. Should the handler swallow it, RethrowFailure can
    // still bring it back.
    try {
      const size_t length = transfer();
      bytesMoved_ += length;
      return length;
    } catch (...) {
      failure_ = std::current_exception();
      throw;
    }
  }

  Stream& inner_;
  uint64_t bytesMoved_ = 0;
  std::exception_ptr failure_;
};

// A filter record in the handler's hands. Once it has a close procedure, that is called once.
class Filter {
 public:
  Filter(Stream& base, const char* failure) : base_(base), failure_(failure) {
    // The record holds the address of a member, which is why a Filter can be neither copied nor
    // assigned.
    record.base = &base_;
  }
  Filter(const Filter&) = delete;
  Filter& operator=(const Filter&) = delete;

  ~Filter() {
    try {
      if (record.procs.close) CallPlugin(record.procs.close, &record);
    } catch (const HostError&) {
      // The filter is being abandoned, so its result no longer matters.
    }
  }

  // Runs a procedure of the handler, and throws when that shows a failure in any way.
  template <typename Proc, typename... Arguments>
  auto Call(Proc proc, Arguments... arguments) {
    Require(proc != nullptr);
    try {
      const auto result = CallHandler(failure_, proc, arguments..., &record);
      // The handler can return normally and still have failed, so both the record's flag and the
      // stream below are checked.
      Require(!(record.flags & kStreamFailed));
      base_.RethrowFailure();
      return result;
    } catch (const HostError&) {
      // A failure of the stream below is the cause and takes precedence over the handler's own
      // error.
      base_.RethrowFailure();
      throw;
    }
  }

  void Open(CryptStreamProc open, Document& document) {
    CallHandler(failure_, open, &document.Objects(), nullptr, &record);
    Require(record.procs.close && record.count >= 0);
  }

  // The procedure is taken out of the record before it is called, so the destructor does not call
  // it again even if this throws.
  void Close() { Require(Call(std::exchange(record.procs.close, nullptr)) == 0); }

  void Require(bool condition) const {
    if (!condition) throw HostError(kHostErrGeneral, failure_);
  }

  // What is left of the block: bytes to read, or room to write.
  std::span<char> Block() const {
    // A count below zero means an empty block; cast as it is, it would become a huge size.
    return {record.position, static_cast<size_t>(std::max(record.count, 0))};
  }
  void Advance(size_t length) {
    record.position += length;
    record.count -= static_cast<int32_t>(length);
  }

  uint64_t BaseBytes() const { return base_.BytesMoved(); }

  QSStreamRec record{};

 private:
  BaseStream base_;
  const char* failure_;
};

class DecryptingReader : public Stream {
 public:
  DecryptingReader(Document& document, std::unique_ptr<Stream> stored)
      : stored_(std::move(stored)), filter_(*stored_, kCannotDecrypt) {
    filter_.Open(document.security.Current().Procs().cryptProcs->newDecryptStream, document);
  }

  // Takes what is ready in the block first. When that is empty, the handler's read procedure
  // returns one byte as its result, which goes into the buffer before the block is looked at
  // again.
  size_t Read(std::span<char> buffer) override {
    size_t filled = 0;
    while (filled < buffer.size() && !ended_) {
      const std::span<char> ready = filter_.Block();
      if (!ready.empty()) {
        const size_t length = std::min(ready.size(), buffer.size() - filled);
        std::copy_n(ready.data(), length, buffer.data() + filled);
        filter_.Advance(length);
        filled += length;
      } else if (const int32_t byte = filter_.Call(filter_.record.procs.read);
                 byte != kEndOfStream) {
        buffer[filled++] = static_cast<char>(byte);
      } else {
        // The end value alone is not enough: without the flag for a proper end it counts as a
        // failure, so cut-off content does not pass for complete.
        filter_.Require(filter_.record.flags & kStreamAtEnd);
        // At once, so that the handler's copy is gone before another filter makes its own.
        filter_.Close();
        ended_ = true;
      }
    }
    return filled;
  }

 private:
  // Declared before the filter and so destroyed after it, as closing the filter may still use the
  // stored stream.
  std::unique_ptr<Stream> stored_;
  Filter filter_;
  bool ended_ = false;
};

}  // namespace

std::string DecryptString(Document& document, const std::string& stored) {
  return CryptString(document, document.security.Current().Procs().cryptProcs->decryptString,
                     stored, kCannotDecrypt);
}

std::unique_ptr<Stream> OpenDecrypted(Document& document, std::unique_ptr<Stream> stored) {
  return std::make_unique<DecryptingReader>(document, std::move(stored));
}

std::string EncryptString(Document& document, const std::string& plain) {
  return CryptString(document, document.security.Next().Procs().cryptProcs->encryptString, plain,
                     kCannotEncrypt);
}

// Fills the handler's block and calls its write procedure only when there is one byte more than
// fits. With room for 4 bytes and 5 to write, 4 go into the block and the fifth is passed to the
// call. What remains in the block at the end is left to the close procedure.
void EncryptStream(Document& document, Stream& plain, Stream& sink) {
  Filter filter(sink, kCannotEncrypt);
  filter.Open(document.security.Next().Procs().cryptProcs->newEncryptStream, document);
  filter.Require(filter.record.procs.write != nullptr);

  bool hasContent = false;
  for (;;) {
    const size_t length = plain.Read(filter.Block());
    filter.Advance(length);
    char overflow = 0;
    // A block that is not full means that the plain stream has ended, so the extra byte is asked
    // for only when the block is full.
    const bool more = filter.Block().empty() && plain.Read({&overflow, 1}) == 1;
    hasContent = hasContent || length > 0 || more;
    if (!more) break;
    // Through unsigned char, so that a byte such as 0xFF arrives as 255 and not as a negative
    // number.
    const int32_t byte = static_cast<unsigned char>(overflow);
    filter.Require(filter.Call(filter.record.procs.write, byte) != kEndOfStream);
  }
  filter.Close();
  // Checked after closing, since the last bytes may reach the sink only then. Content that left
  // nothing there was lost; an empty stream may well write nothing.
  filter.Require(!hasContent || filter.BaseBytes() > 0);
}

}  // namespace standin
