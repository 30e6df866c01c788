#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string_view>

#include "platform/mipns/api.h"

namespace mipns {

// Bytes that are either read or written; the other direction throws kBadInput. A client may
// implement it to put a protected stream right over memory of its own.
class Stream {
 public:
  virtual ~Stream() = default;

  // Answers the number of bytes read, which is short only at the end.
  virtual int64_t Read(std::span<char> buffer) = 0;
  // Answers the number of bytes taken.
  virtual int64_t Write(std::string_view bytes) = 0;
  // False when what was written could not be passed on; a protected stream throws instead.
  virtual bool Flush() = 0;
  // Sets where the next Read starts.
  virtual void Seek(int64_t position) = 0;
  virtual int64_t Size() = 0;
};

// Neither form copies the content. The input must be able to seek; the output is only appended to.
MIPNS_API std::shared_ptr<Stream> CreateStreamFromStdStream(
    const std::shared_ptr<std::istream>& input);
MIPNS_API std::shared_ptr<Stream> CreateStreamFromStdStream(
    const std::shared_ptr<std::ostream>& output);

}  // namespace mipns
