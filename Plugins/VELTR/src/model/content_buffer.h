#pragma once

#include <cstddef>
#include <span>
#include <streambuf>
#include <string_view>

namespace veltr {

// The bytes of one stream or string on their way through a cipher.
//
// Touching fresh memory costs more than encrypting it, so the content is viewed and filled in
// place, is never zero-filled, and grows by realloc, which remaps a large block without copying it.
// Short content needs no allocation at all. As a stream buffer it is read from a position that can
// be set, and written at its end. Whatever needs memory may throw std::bad_alloc, leaving the
// content as it was.
class ContentBuffer final : public std::streambuf {
 public:
  // Room kept in front of the content, so that Prepend need not move it.
  static constexpr size_t kHeadroom = 4;

  ContentBuffer() = default;
  explicit ContentBuffer(std::string_view content) { Append(content); }
  // The source is left empty.
  ContentBuffer(ContentBuffer&& other) noexcept { TakeFrom(other); }
  ContentBuffer& operator=(ContentBuffer&& other) noexcept;
  ~ContentBuffer() override;

  // Both last until the buffer next grows, is moved or is cleared.
  std::string_view View() const { return {block_ + start_, size_}; }
  std::span<char> Bytes() { return {block_ + start_, size_}; }

  size_t Size() const { return size_; }
  bool Empty() const { return size_ == 0; }

  // Makes room for `size` bytes of content in all.
  void Reserve(size_t size);

  // `bytes` must lie outside the buffer.
  void Append(std::string_view bytes);
  void Prepend(std::string_view bytes);

  // To fill in place: answers `count` uninitialised bytes after the content, of which CommitAppend
  // then makes the first `count` part of it.
  std::span<char> PrepareAppend(size_t count);
  void CommitAppend(size_t count);

  // These two move nothing and keep the memory. They stop at an empty content.
  void RemovePrefix(size_t count);
  void Truncate(size_t size);

  // Empties the buffer and gives its memory back.
  void Clear();

 protected:
  std::streamsize showmanyc() override;
  int_type underflow() override;
  int_type uflow() override;
  std::streamsize xsgetn(char* bytes, std::streamsize count) override;
  int_type overflow(int_type byte) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  pos_type seekoff(off_type offset, std::ios_base::seekdir origin,
                   std::ios_base::openmode which) override;
  pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

 private:
  static constexpr size_t kInlineCapacity = 128;

  bool IsInline() const { return block_ == inline_; }
  size_t Room() const { return capacity_ - start_ - size_; }
  void TakeFrom(ContentBuffer& other);

  char inline_[kInlineCapacity];
  char* block_ = inline_;
  size_t capacity_ = kInlineCapacity;
  size_t start_ = kHeadroom;
  size_t size_ = 0;
  size_t readPosition_ = 0;
};

}  // namespace veltr
