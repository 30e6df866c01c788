#include "platform/os/code_pages.h"

#include <iconv.h>

#include <cerrno>
#include <system_error>

namespace os {
namespace {

constexpr char kUtf16[] = "UTF-16LE";

class Converter {
 public:
  Converter(const std::string& to, const std::string& from)
      : handle_(iconv_open(to.c_str(), from.c_str())) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::system_error(errno, std::generic_category(), "iconv from " + from + " to " + to);
    }
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() { iconv_close(handle_); }

  // Converts as much of `input` as it can, and leaves the rest there.
  template <typename String>
  String Convert(std::string_view& input) {
    using Unit = typename String::value_type;
    String output(input.size() + 1, Unit());
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char* out = reinterpret_cast<char*>(output.data());
    size_t outLeft = output.size() * sizeof(Unit);
    iconv(handle_, &in, &inLeft, &out, &outLeft);
    iconv(handle_, nullptr, nullptr, &out, &outLeft);  // Some code pages hold a character back.
    input.remove_prefix(input.size() - inLeft);
    output.resize(output.size() - outLeft / sizeof(Unit));
    return output;
  }

 private:
  iconv_t handle_;
};

std::string NameOf(uint32_t codePage) { return "CP" + std::to_string(codePage); }

}  // namespace

std::u16string DecodeCodePage(std::string_view bytes, uint32_t codePage) {
  Converter converter(kUtf16, NameOf(codePage));
  std::u16string units = converter.Convert<std::u16string>(bytes);
  while (!bytes.empty()) {
    bytes.remove_prefix(1);
    units += u'\uFFFD' + converter.Convert<std::u16string>(bytes);
  }
  return units;
}

std::optional<std::string> EncodeCodePage(std::u16string_view units, uint32_t codePage) {
  std::string_view input(reinterpret_cast<const char*>(units.data()), units.size() * 2);
  std::string bytes = Converter(NameOf(codePage), kUtf16).Convert<std::string>(input);
  return input.empty() ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace os
