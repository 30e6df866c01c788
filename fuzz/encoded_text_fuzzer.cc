// The input is a letter for an encoding, from "@" on, and two lines in it: a text and a pattern.
#include <algorithm>
#include <string_view>
#include <vector>

#include "fuzz/harness.h"
#include "fuzz/linked_host.h"
#include "host/frame.h"
#include "text/encoded_text.h"

namespace fuzz {
namespace {

using namespace veltr;
using Text = EncodedTextString;

constexpr size_t kMaxTextSize = 256;  // Some operations are quadratic.

// "@" gives 0 and "A" gives 1. A letter below "@" wraps around, so "?" counts as 255 before the
// remainder is taken. kByScript itself never comes out, which is why Check adds it as a target.
TextTag TagOf(char letter) {
  constexpr auto kCount = static_cast<uint32_t>(TextTag::kByScript);
  return TextTag{static_cast<uint8_t>(letter - '@') % kCount};
}

// The limit counts bytes, so the cut may fall inside a character.
Text::Owner NewText(std::string_view bytes, TextTag tag) {
  bytes = bytes.substr(0, kMaxTextSize);
  Text::Owner text = Text::New("", tag);
  Text::SetSizedBytes(text.get(), bytes.data(), tag, static_cast<int32_t>(bytes.size()));
  return text;
}

std::vector<uint32_t> Characters(const Text* text) {
  std::vector<uint32_t> characters;
  for (int32_t i = 0, count = Text::CharCount(text); i < count; ++i) {
    characters.push_back(Text::CharAt(text, i));
  }
  return characters;
}

// What is cut anywhere has all its characters, and no more, in the two halves.
void CheckCut(const Text* text, int32_t index) {
  const Text::Owner head = Text::Copy(text);
  const Text::Owner tail = Text::Copy(text);
  Text::TruncateChars(head.get(), index);
  Text::DropChars(tail.get(), index);
  REQUIRE(Text::CharCount(head.get()) + Text::CharCount(tail.get()) == Text::CharCount(text));
}

void CheckXml(const Text* text) {
  const Text::Owner wide = Text::CopyAs(text, TextTag::kUtf16);
  // Taken first, since the same text then goes through escaping and back.
  const std::vector<uint32_t> before = Characters(wide.get());
  const std::vector<uint32_t> escaped = Characters(Text::EscapeXml(wide.get()));
  REQUIRE(std::count(escaped.begin(), escaped.end(), '<') == 0);
  REQUIRE(Characters(Text::UnescapeXml(wide.get())) == before);
}

void CheckPair(const Text* text, const Text* pattern) {
  // Only the direction has to be opposite: 7 one way and -2 the other will do.
  const auto sign = [](int16_t order) { return (order > 0) - (order < 0); };
  for (const auto compare : {Text::Compare, Text::CompareNoCase, Text::CompareTagged}) {
    REQUIRE(compare(text, Text::Copy(text).get()) == 0);
    REQUIRE(sign(compare(text, pattern)) == -sign(compare(pattern, text)));
  }
  // In an empty text only a negative answer passes.
  REQUIRE(Text::Find(text, Text::Copy(pattern).get(), 0) < Text::CharCount(text));
  // From here on the results are dropped. The calls have to come through any text and pattern, and
  // work on copies where they need a text to change.
  Text::ReplaceAll(Text::Copy(text).get(), Text::Copy(pattern).get(), Text::Copy(text).get());
  Text::ExtractBetween(text, Text::Copy(pattern).get(), Text::Copy(pattern).get(), 0,
                       Text::Copy(text).get());
  Text::TailFromLast(text, pattern);
  Text::SplitAfterAny(text, pattern);
  Text::SplitN(text, pattern, 0);
  Text::JoinNew({text, pattern});
}

void Check(std::string_view input) {
  const TextTag tag = TagOf(input.front());
  // Read before the first letter goes. The last byte is also the end of the pattern, and for an
  // input of one byte both tags are the same and both texts empty.
  const TextTag otherTag = TagOf(input.back());
  input.remove_prefix(1);
  const Text::Owner text = NewText(TakeField(input, '\n'), tag);

  // With at least two characters neither half is empty: 5 are cut into 2 and 3.
  if (const int32_t count = Text::CharCount(text.get()); count > 1) CheckCut(text.get(), count / 2);
  CheckXml(text.get());
  CheckPair(text.get(), NewText(input, tag).get());

  for (const TextTag target : {otherTag, TextTag::kAnyPdf, TextTag::kByScript}) {
    Text::ToHostText(Text::CopyAs(text.get(), target).get());
  }
  for (const auto edit : {Text::Trim, Text::RemoveSpaces, Text::SwapUnits}) {
    // None of these edits may lengthen the text.
    REQUIRE(Text::ByteLength(edit(Text::Copy(text.get()).get())) <= Text::ByteLength(text.get()));
  }
  Text::Hash(text.get());
}

}  // namespace

void Fuzz(std::string_view input) {
  const StLinkedHost host;
  // Check reads the first and last byte, so it needs an input that is not empty. A host error
  // anywhere in it counts as a failure.
  if (!input.empty()) REQUIRE(TryHost([&] { Check(input); }));
}

}  // namespace fuzz
