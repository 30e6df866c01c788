#include "host/handles.h"

#include "host/heap.h"
#include "host/tables.h"
#include "platform/morvane/morv_support.h"
#include "platform/morvane/qs_extra.h"

namespace veltr {

void HostHandleDeleter::operator()(QSText text) const { gQSExtraHFT->texts.Destroy(text); }

void HostHandleDeleter::operator()(QSCabinet cabinet) const {
  gQSExtraHFT->cabinets.Destroy(cabinet);
}

void HostHandleDeleter::operator()(QSDate date) const { gQSExtraHFT->dates.Destroy(date); }

void HostHandleDeleter::operator()(QSStream stream) const {
  gMorvSupportHFT->streams.Close(stream);
}

void HostHandleDeleter::operator()(QSPath path) const { gMorvSupportHFT->paths.Release(path); }

void HostHandleDeleter::operator()(QSPathForm form) const {
  gMorvSupportHFT->paths.ReleaseForm(form);
}

void HostHandleDeleter::operator()(QSFile file) const { gMorvSupportHFT->files.Close(file); }

void HostHandleDeleter::operator()(QSIteration iteration) const {
  gMorvSupportHFT->folders.End(iteration);
}

UniqueText NewText() { return UniqueText(gQSExtraHFT->texts.New()); }

UniqueText TextFromUtf8(std::string_view utf8) {
  return UniqueText(gQSExtraHFT->texts.FromSizedEncoded(
      utf8.data(), static_cast<uint32_t>(utf8.size()), TextEncoding::kUtf8));
}

UniqueText TextFromHostBytes(const char* bytes) {
  return UniqueText(gQSExtraHFT->texts.FromEncoded(bytes, TextEncoding::kHostDefault));
}

std::string TextToUtf8(QSText text) {
  if (!text) return {};
  uint32_t length = 0;
  const HeapPtr<char> bytes(gQSExtraHFT->texts.CopyEncoded(text, TextEncoding::kUtf8, &length));
  return {bytes.get(), length};
}

UniqueCabinet NewCabinet() { return UniqueCabinet(gQSExtraHFT->cabinets.New()); }

void PutStringCopy(QSCabinet cabinet, const char* key, std::string_view value) {
  HandOver(gQSExtraHFT->cabinets.PutString, NewHeapString(value), cabinet, key);
}

std::string GetStringCopy(QSCabinet cabinet, const char* key) {
  const char* value = cabinet ? gQSExtraHFT->cabinets.GetString(cabinet, key) : nullptr;
  return value ? value : "";
}

}  // namespace veltr
