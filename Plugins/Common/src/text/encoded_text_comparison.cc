// Comparing and hashing.
#include <array>
#include <string>
#include <string_view>

#include "strings/dual_string.h"
#include "text/encoded_text_buffer.h"

namespace veltr {

using namespace encoded;

namespace {

constexpr uint32_t kHashSeed = 725005;

// Terminated as either form of dual-encoding string, whatever its length.
std::string Comparable(const Text* text, bool asUtf16) {
  std::string bytes =
      asUtf16 ? std::string(kUtf16Mark) + Utf16Of(text) : std::string(AllBytes(text));
  return bytes.append(kWide, '\0');
}

int16_t CompareWith(decltype(&DualStrCmp) compare, const Text* a, const Text* b) {
  if (!a || !b) return 0;
  const bool asUtf16 = a->tag != b->tag;
  return static_cast<int16_t>(
      compare(Comparable(a, asUtf16).c_str(), Comparable(b, asUtf16).c_str()));
}

// Bob Jenkins's lookup2.
class Lookup2 {
 public:
  static uint32_t Of(std::string_view bytes, uint32_t seed) {
    Lookup2 hash(seed);
    const auto length = static_cast<uint32_t>(bytes.size());
    for (; bytes.size() >= kBlockSize; bytes.remove_prefix(kBlockSize)) {
      hash.Absorb(WordsOf(bytes.substr(0, kBlockSize)));
    }
    // The last block is at most eleven bytes: the low byte of its third word is for the length.
    Words last = WordsOf(bytes);
    last[2] = (last[2] << 8) + length;
    hash.Absorb(last);
    return hash.state_[2];
  }

 private:
  using Words = std::array<uint32_t, 3>;

  static constexpr size_t kBlockSize = sizeof(Words);
  static constexpr uint32_t kGoldenRatio = 0x9E3779B9;
  // For each step of a round: the shift of the word before. The middle step shifts to the left.
  static constexpr Words kRounds[] = {{13, 8, 13}, {12, 16, 5}, {3, 10, 15}};

  explicit Lookup2(uint32_t seed) : state_{kGoldenRatio, kGoldenRatio, seed} {}

  // Little-endian, and filled up with zeros.
  static Words WordsOf(std::string_view block) {
    Words words = {};
    for (size_t i = 0; i < block.size(); ++i) {
      words[i / 4] |= uint32_t{static_cast<uint8_t>(block[i])} << 8 * (i % 4);
    }
    return words;
  }

  void Absorb(const Words& words) {
    auto& [a, b, c] = state_;
    a += words[0];
    b += words[1];
    c += words[2];
    for (const Words& shifts : kRounds) {
      a = (a - b - c) ^ (c >> shifts[0]);
      b = (b - c - a) ^ (a << shifts[1]);
      c = (c - a - b) ^ (b >> shifts[2]);
    }
  }

  Words state_;
};

}  // namespace

int16_t Text::Compare(const Text* a, const Text* b) { return CompareWith(DualStrCmp, a, b); }

int16_t Text::CompareNoCase(const Text* a, const Text* b) { return CompareWith(DualStrICmp, a, b); }

int16_t Text::CompareTagged(const Text* a, const Text* b) {
  if (!a || !b || a->tag == b->tag) return Compare(a, b);
  return IsUtf16(a) || (!IsUtf16(b) && a->tag > b->tag) ? 1 : -1;
}

uint32_t Text::Hash(Text* text) {
  if (!text) return 0;
  if (text->hash == 0) text->hash = Lookup2::Of(AllBytes(text), kHashSeed);
  if (text->hash == 0) text->hash = kHashSeed;
  return text->hash;
}

}  // namespace veltr
