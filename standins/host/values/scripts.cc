#include "standins/host/values/scripts.h"

#include <limits>

#include "standins/host/gate.h"
#include "standins/host/values/charsets.h"

namespace standin {
namespace {

// The East Asian sets come last, since they hold Greek and Cyrillic too.
constexpr HostCharset kDetectionOrder[] = {0,   238, 186, 162, 204, 161,
                                           177, 178, 128, 134, 136, 129};

uint32_t Deliver(std::string_view result, char* output, uint32_t size) {
  return static_cast<uint32_t>(output ? result.copy(output, size) : result.size());
}

namespace charsets {

constexpr char kName[] = "charsets";

uint32_t ToUnicode(HostCharset charset, const char* bytes, uint32_t count, char* output,
                   uint32_t size, QSBool marked) {
  const std::string mark(marked ? kUtf16Mark : "");
  return Deliver(mark + ToUtf16BigEndian(FromCharset({bytes, count}, charset)), output, size);
}

uint32_t FromUnicode(HostCharset charset, const char* units, uint32_t count, char* output,
                     uint32_t size, QSBool* lossy) {
  const EncodedBytes result = ToCharset(FromUtf16BigEndian({units, count}), charset);
  *lossy = result.lost > 0;
  return Deliver(result.bytes, output, size);
}

HostCharset DetectScript(const char* units, uint32_t count) {
  const std::u16string text = FromUtf16BigEndian({units, count});
  HostCharset best = kCharsetAnsi;
  size_t fewestLost = std::numeric_limits<size_t>::max();
  for (const HostCharset charset : kDetectionOrder) {
    const size_t lost = ToCharset(text, charset).lost;
    if (lost == 0) return charset;
    if (lost < fewestLost) {
      best = charset;
      fewestLost = lost;
    }
  }
  return best;
}

HostCharset ChooseScript(const char* units, uint32_t count, HostCharset preferred) {
  const bool fits = ToCharset(FromUtf16BigEndian({units, count}), preferred).lost == 0;
  return fits ? preferred : DetectScript(units, count);
}

}  // namespace charsets
}  // namespace

constinit const CharsetOps kCharsetOps = {
    ENTRY(charsets, ToUnicode),
    ENTRY(charsets, FromUnicode),
    ENTRY(charsets, DetectScript),
};

constinit const MorvScriptInterfaceTable kMorvScriptInterfaceTable = {
    ENTRY(charsets, ChooseScript)};

}  // namespace standin
