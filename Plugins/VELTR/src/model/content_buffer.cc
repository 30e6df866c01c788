/*
 * Holds bytes in one block laid out as headroom, content and free room. The block is either the
 * array inside the object or heap memory, and comparing block_ with inline_ tells which, so
 * growing, moving and clearing all depend on that test. start_ and capacity_ count from the start
 * of the block, readPosition_ from the start of the content. Writes go to the end through
 * PrepareAppend, while reads and seeks move only readPosition_.
 */
#include "model/content_buffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/os/c_heap.h"

namespace veltr {
namespace {

// Sizes up to this one can be added and doubled without overflow.
constexpr size_t kMaxSize = PTRDIFF_MAX / 2;

}  // namespace

ContentBuffer& ContentBuffer::operator=(ContentBuffer&& other) noexcept {
  if (this != &other) {
    Clear();
    TakeFrom(other);
  }
  return *this;
}

ContentBuffer::~ContentBuffer() { Clear(); }

// Expects this buffer to hold no heap block, since block_ is overwritten without being freed.
void ContentBuffer::TakeFrom(ContentBuffer& other) {
  // Inline bytes live inside the other object, so they must be copied; a heap block just changes
  // hands.
  if (other.IsInline()) {
    std::memcpy(inline_ + other.start_, other.inline_ + other.start_, other.size_);
  } else {
    block_ = other.block_;
    // Makes the source inline again, so that the Clear below does not free the block that now
    // belongs here.
    other.block_ = other.inline_;
  }
  capacity_ = other.capacity_;
  start_ = other.start_;
  size_ = other.size_;
  readPosition_ = other.readPosition_;
  other.Clear();
}

void ContentBuffer::Clear() {
  if (!IsInline()) std::free(block_);
  block_ = inline_;
  capacity_ = kInlineCapacity;
  start_ = kHeadroom;
  size_ = 0;
  readPosition_ = 0;
}

void ContentBuffer::Reserve(size_t size) {
  // A fresh buffer has 128 - 4 = 124 bytes for content; Reserve(125) moves it to a heap block of
  // 129.
  if (size <= capacity_ - start_) return;
  if (size > kMaxSize) throw std::bad_alloc();

  auto* const block =
      static_cast<char*>(os::ReallocateForFilling(IsInline() ? nullptr : block_, start_ + size));
  if (!block) throw std::bad_alloc();
  // Must run before block_ changes, because IsInline compares that pointer.
  if (IsInline()) std::memcpy(block + start_, inline_ + start_, size_);
  block_ = block;
  capacity_ = start_ + size;
}

std::span<char> ContentBuffer::PrepareAppend(size_t count) {
  if (count > Room()) {
    if (count > kMaxSize) throw std::bad_alloc();
    // At least doubles the content's room, so many small appends cost few reallocations. With 100
    // bytes inline and 50 to add, Room() is 24 and Reserve(200) is called.
    Reserve(size_ + std::max(count, size_));
  }
  return {block_ + start_ + size_, count};
}

void ContentBuffer::CommitAppend(size_t count) { size_ += std::min(count, Room()); }

void ContentBuffer::Append(std::string_view bytes) {
  size_ += bytes.copy(PrepareAppend(bytes.size()).data(), bytes.size());
}

void ContentBuffer::Prepend(std::string_view bytes) {
  // When the headroom is too small, the content shifts right until exactly enough lies in front of
  // it. Ten bytes before a start_ of 4 move the content to offset 10, and start_ ends at 0.
  if (bytes.size() > start_) {
    PrepareAppend(bytes.size());
    std::memmove(block_ + bytes.size(), block_ + start_, size_);
    start_ = bytes.size();
  }
  start_ -= bytes.size();
  size_ += bytes.copy(block_ + start_, bytes.size());
}

void ContentBuffer::RemovePrefix(size_t count) {
  count = std::min(count, size_);
  // The removed bytes become headroom, which a later Prepend can fill again.
  start_ += count;
  Truncate(size_ - count);
}

void ContentBuffer::Truncate(size_t size) {
  size_ = std::min(size, size_);
  // Keeps the read position within the content; otherwise size_ - readPosition_ would wrap around.
  readPosition_ = std::min(readPosition_, size_);
}

std::streamsize ContentBuffer::showmanyc() {
  return static_cast<std::streamsize>(size_ - readPosition_);
}

ContentBuffer::int_type ContentBuffer::underflow() {
  if (readPosition_ == size_) return traits_type::eof();
  return traits_type::to_int_type(View()[readPosition_]);
}

// No get area is ever set up, so the base class's uflow would have no pointer to advance.
ContentBuffer::int_type ContentBuffer::uflow() {
  const int_type byte = underflow();
  if (byte != traits_type::eof()) ++readPosition_;
  return byte;
}

std::streamsize ContentBuffer::xsgetn(char* bytes, std::streamsize count) {
  if (count <= 0) return 0;
  const size_t copied = View().copy(bytes, static_cast<size_t>(count), readPosition_);
  readPosition_ += copied;
  return static_cast<std::streamsize>(copied);
}

ContentBuffer::int_type ContentBuffer::overflow(int_type byte) {
  if (byte != traits_type::eof()) {
    const char character = traits_type::to_char_type(byte);
    Append({&character, 1});
  }
  // Returning eof would report a failure, so a call with eof, which writes nothing, answers
  // another value.
  return traits_type::not_eof(byte);
}

std::streamsize ContentBuffer::xsputn(const char* bytes, std::streamsize count) {
  if (count <= 0) return 0;
  Append({bytes, static_cast<size_t>(count)});
  return count;
}

ContentBuffer::pos_type ContentBuffer::seekoff(off_type offset, std::ios_base::seekdir origin,
                                               std::ios_base::openmode which) {
  constexpr off_type kFailed = -1;
  if ((which & std::ios_base::in) == 0) return kFailed;

  const auto size = static_cast<off_type>(size_);
  off_type base = 0;
  if (origin == std::ios_base::cur) base = static_cast<off_type>(readPosition_);
  if (origin == std::ios_base::end) base = size;
  // Compared this way the sum cannot overflow. At position 4 of 10 bytes, offsets from -4 to 6
  // pass.
  if (offset < -base || offset > size - base) return kFailed;
  readPosition_ = static_cast<size_t>(base + offset);
  return base + offset;
}

ContentBuffer::pos_type ContentBuffer::seekpos(pos_type position, std::ios_base::openmode which) {
  return seekoff(position, std::ios_base::beg, which);
}

}  // namespace veltr
