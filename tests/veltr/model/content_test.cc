/*
 * Tests a byte buffer that grows at both ends and also serves as a standard stream buffer, and the
 * framing that puts a four-byte length in front of its content. The two belong together: framing
 * uses room in front of the content, so the length goes on and comes off while the content keeps
 * its address.
 */
#include <gtest/gtest.h>

#include <istream>
#include <string>

#include "model/content_buffer.h"
#include "model/content_framing.h"

namespace veltr {
namespace {

using namespace std::string_literals;

TEST(ContentBuffer, KeepsItsContentAsItGrowsAndMoves) {
  ContentBuffer buffer;
  std::string expected;
  // Pieces of 0 to 59 bytes, each of its own letter, so a misplaced piece shows. Every third one
  // goes in front.
  for (size_t size = 0; size < 60; ++size) {
    const std::string piece(size, static_cast<char>('A' + size));
    if (size % 3 == 0) {
      buffer.Prepend(piece);
      expected.insert(0, piece);
    } else {
      buffer.Append(piece);
      expected += piece;
    }
    ContentBuffer moved(std::move(buffer));
    // Gives the moved-from buffer other content first, so the assignment below has to replace
    // something.
    buffer = ContentBuffer(std::string(200, 'x'));
    buffer = std::move(moved);
    ASSERT_EQ(buffer.View(), expected);
  }
  EXPECT_THROW(buffer.PrepareAppend(SIZE_MAX), std::bad_alloc);
  EXPECT_EQ(buffer.View(), expected);
}

TEST(ContentBuffer, IsFilledInPlace) {
  ContentBuffer buffer("ab");
  // Two bytes are held and 1000 follow, so the room handed out lies directly behind "ab" and only
  // the one committed byte joins the content.
  buffer.Reserve(1002);
  const std::span<char> room = buffer.PrepareAppend(1000);
  room[0] = 'c';
  buffer.CommitAppend(1);
  EXPECT_EQ(buffer.View(), "abc");
  EXPECT_EQ(&buffer.View()[2], room.data());
}

TEST(ContentBuffer, ServesAStandardStream) {
  ContentBuffer buffer;
  std::iostream stream(&buffer);
  stream << "one" << ' ' << "two" << '\xFF';

  std::string word;
  stream >> word;
  EXPECT_EQ(word, "one");
  EXPECT_EQ(stream.tellg(), 3);
  // The byte 0xFF must not be sign-extended, or it would look like the end of the stream, which is
  // -1.
  EXPECT_EQ(stream.seekg(-1, std::ios::end).get(), 0xFF);
  // The read has left the position at the end, so one step further is refused.
  EXPECT_EQ(buffer.pubseekoff(1, std::ios::cur, std::ios::in), -1);

  char bytes[16];
  stream.seekg(4);
  EXPECT_EQ(std::string(bytes, buffer.sgetn(bytes, sizeof(bytes))), "two\xFF");
}

TEST(ContentFraming, TheLengthGoesOnAndComesOffWithoutMovingTheContent) {
  // The length 0x010203 has a different value in each byte, which exposes a wrong byte order.
  const std::string content(0x010203, 'x');
  ContentBuffer buffer(content);
  const char* const place = buffer.View().data();

  const std::string_view framed = PrepareEncryptInputBuffer(true, buffer).value();
  EXPECT_TRUE(framed == "\0\1\2\3"s + content);
  EXPECT_EQ(framed.data() + 4, place);
  EXPECT_TRUE(PrepareEncryptInputBuffer(false, buffer) == content);

  // Puts a wrong length of 7 in front, which the second call overwrites in place. Stripping checks
  // the length, so it succeeds only because of that.
  ASSERT_TRUE(PrependContentLength(buffer, 7));
  ASSERT_TRUE(PrependContentLength(buffer, content.size(), /*prepend=*/false));
  ASSERT_TRUE(StripContentLength(buffer));
  EXPECT_EQ(buffer.View().data(), place);
  EXPECT_EQ(buffer.Size(), content.size());
}

TEST(ContentFraming, AWrongLengthIsRefused) {
  // In turn: no length at all, one cut short, one too large, one too small, and one with its top
  // bit set.
  for (const std::string& framed : {""s, "\0\0\0"s, "\0\0\0\2a"s, "\0\0\0\0a"s, "\x80\0\0\1a"s}) {
    ContentBuffer buffer(framed);
    EXPECT_FALSE(StripContentLength(buffer));
  }
  ContentBuffer buffer("a");
  // One more than the largest signed 32-bit number. The refusal must leave the buffer as it was.
  EXPECT_FALSE(PrependContentLength(buffer, size_t{1} << 31));
  EXPECT_EQ(buffer.View(), "a");
}

}  // namespace
}  // namespace veltr
