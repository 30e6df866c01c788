// A path as text, in all its forms.
#include <array>

#include "files/host_path.h"
#include "host/atoms.h"
#include "host/frame.h"
#include "host/tables.h"
#include "platform/morvane/morv_support.h"
#include "platform/morvane/morv_view.h"
#include "platform/morvane/qs_extra.h"

namespace veltr {
namespace {

std::string StringOf(const HeapPtr<char>& bytes) { return bytes ? bytes.get() : ""; }

template <typename Char>
std::basic_string<Char> FormOf(const CHostPath& path, const char* representation) {
  if (!path.Path()) return {};
  QSPathForm made = nullptr;
  const FileError error = gMorvSupportHFT->paths.MakeForm(path.FileSystem(), path.Path(),
                                                          AtomOf(representation), &made);
  const UniquePathForm form(made);
  const void* data =
      error == kFileOk && form ? gMorvSupportHFT->paths.GetFormData(form.get()) : nullptr;
  if (!data) return {};
  return static_cast<const Char*>(data);
}

UniqueText AskForText(const CHostPath& path, decltype(PathOps::GetName) getter) {
  UniqueText text = NewText();
  if (getter(path.FileSystem(), path.Path(), text.get()) != kFileOk) text.reset();
  return text;
}

// May be empty as well as null.
UniqueText TextOf(const CHostPath& path, PathText kind) {
  switch (kind) {
    case PathText::kDisplay: return AskForText(path, gMorvSupportHFT->paths.GetDisplayText);
    case PathText::kPortable: return AskForText(path, gMorvSupportHFT->paths.GetPortableText);
    case PathText::kName: return AskForText(path, gMorvSupportHFT->paths.GetName);
    case PathText::kUnicode:
      return UniqueText(gQSExtraHFT->texts.FromUnicode(path.UnicodeString().c_str(),
                                                       UnicodeForm::kUtf16HostOrder));
    case PathText::kCString: return TextFromHostBytes(path.CString().c_str());
    case PathText::kBaseName: {
      UniqueText baseName = NewText();
      path.NameAndExtension(baseName.get());
      return baseName;
    }
    case PathText::kExtension:
      return TextFromHostBytes(StringOf(path.NameAndExtension(NewText().get())).c_str());
  }
  return nullptr;
}

}  // namespace

UniqueText CHostPath::Text(PathText kind) const {
  UniqueText text = path_ ? TextOf(*this, kind) : nullptr;
  if (text && gQSExtraHFT->texts.IsEmpty(text.get())) text.reset();
  return text;
}

bool CHostPath::ExtensionText(QSText extension) const {
  return TryHostOr(false, [&] {
    const std::string name = TextToUtf8(Text(PathText::kName).get());
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    gQSExtraHFT->texts.SetEncoded(extension, name.c_str() + dot + 1, TextEncoding::kUtf8);
    return true;
  });
}

std::string CHostPath::DisplayString() const {
  return path_ ? StringOf(
                     HeapPtr<char>(gMorvSupportHFT->paths.CopyDisplayString(FileSystem(), Path())))
               : "";
}

std::string CHostPath::CString() const {
  return path_ ? StringOf(HeapPtr<char>(gMorvSupportHFT->paths.CopyCString(FileSystem(), Path())))
               : "";
}

std::string CHostPath::CStringForm() const { return FormOf<char>(*this, kPathAsCString); }

std::u16string CHostPath::UnicodeString() const { return FormOf<char16_t>(*this, kPathAsUnicode); }

std::string CHostPath::PathString1022() const {
  std::array<char, 1022> buffer{};
  const bool filled = path_ && gMorvSupportHFT->paths.GetCString(
                                   FileSystem(), Path(), buffer.data(), buffer.size()) == kFileOk;
  return filled ? buffer.data() : "";
}

NameParts<HeapPtr<char>> CHostPath::SplitNameAndExtensionRaw() const {
  char* baseName = nullptr;
  char* extension = nullptr;
  if (path_) gMorvViewHFT->pathNames.Split(FileSystem(), Path(), &baseName, &extension);
  return {HeapPtr<char>(baseName), HeapPtr<char>(extension)};
}

NameParts<std::string> CHostPath::SplitNameAndExtension() const {
  const NameParts<HeapPtr<char>> parts = SplitNameAndExtensionRaw();
  return {StringOf(parts.baseName), StringOf(parts.extension)};
}

HeapPtr<char> CHostPath::NameAndExtension(QSText baseName) const {
  char* extension = nullptr;
  if (path_) gMorvViewHFT->pathNames.SplitToText(FileSystem(), Path(), baseName, &extension);
  return HeapPtr<char>(extension);
}

}  // namespace veltr
