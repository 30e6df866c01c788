#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/morvane/stream.h"
#include "standins/host/facility.h"

namespace standin {

// What stands behind every QSStream. A kind of stream overrides what it can do; the rest throws.
class Stream : public QSStreamRec {
 public:
  Stream();
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  virtual ~Stream() = default;

  static Stream& Of(QSStream handle);

  // Fills the buffer, unless the stream ends first. Both answer the number of bytes moved.
  virtual size_t Read(std::span<char> buffer);
  virtual size_t Write(std::string_view bytes);
  virtual size_t Length() const;

  std::string ReadToEnd();
};

// Reads bytes that outlive it.
class MemoryReader : public Stream {
 public:
  explicit MemoryReader(std::string_view bytes) : bytes_(bytes) {}

  size_t Read(std::span<char> buffer) override;
  size_t Length() const override { return bytes_.size(); }

 protected:
  std::string_view bytes_;

 private:
  size_t offset_ = 0;
};

// Reads bytes of its own.
class StringReader : public MemoryReader {
 public:
  explicit StringReader(std::string bytes) : MemoryReader({}), content_(std::move(bytes)) {
    bytes_ = content_;
  }

 private:
  std::string content_;
};

struct Streams : Facility<Streams> {
  // For the plug-in, which closes it.
  QSStream Lend(std::unique_ptr<Stream> stream);

  Loans<Stream> loans;
};

extern const StreamOps kStreamOps;

}  // namespace standin
