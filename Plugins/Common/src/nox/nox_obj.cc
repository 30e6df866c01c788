#include "nox/nox_obj.h"

#include <utility>

#include "host/frame.h"
#include "host/heap.h"
#include "host/tables.h"
#include "platform/morvane/morv_support.h"
#include "platform/morvane/qs_extra.h"

namespace veltr {
namespace {

const NoxObjectOps& Objects() { return gNoxHFT->objects; }

}  // namespace

CQSStream::CQSStream(const char* bytes, uint32_t length)
    : stream_(gMorvSupportHFT->streams.OpenMemory(bytes, length)) {}

uint32_t CQSStream::Read(void* buffer, uint32_t size, uint32_t count) const {
  if (!stream_) return 0;
  return static_cast<uint32_t>(gMorvSupportHFT->streams.Read(buffer, size, count, stream_));
}

void CQSStream::Close() {
  if (stream_) gMorvSupportHFT->streams.Close(std::exchange(stream_, nullptr));
}

CNoxObj::CNoxObj() : object_(Objects().Null()) {}

NoxType CNoxObj::GetType() const { return Objects().GetType(object_); }
bool CNoxObj::IsIndirect() const { return Objects().IsIndirect(object_); }
bool CNoxObj::Equal(CNoxObj other) const { return Objects().Equal(object_, other.object_); }
void CNoxObj::SetNull() { object_ = Objects().Null(); }

void CNoxObj::Destroy() {
  Objects().Destroy(object_);
  SetNull();
}

bool CNoxObj::BooleanValue() const { return Objects().BooleanValue(object_); }
int32_t CNoxObj::IntegerValue() const { return Objects().IntegerValue(object_); }
QSAtom CNoxObj::NameValue() const { return Objects().NameValue(object_); }

const char* CNoxObj::StringValue(uint32_t* length) const {
  if (length) *length = 0;
  return GetType() == NoxType::kString ? Objects().StringValue(object_, length) : nullptr;
}

std::string CNoxObj::StringValueAsString() const {
  if (GetType() != NoxType::kString) return {};
  uint32_t length = 0;
  const HeapPtr<char> bytes(Objects().CopyString(object_, &length));
  return bytes ? bytes.get() : "";
}

UniqueText CNoxObj::StringToText() const {
  if (GetType() != NoxType::kString) return nullptr;
  return TryHostOr(nullptr, [&] {
    uint32_t length = 0;
    const HeapPtr<char> bytes(Objects().CopyString(object_, &length));
    return UniqueText(length > 0 ? gQSExtraHFT->texts.FromSizedPdfText(bytes.get(), length)
                                 : nullptr);
  });
}

CNoxObj CNoxObj::DictGet(QSAtom key) const { return CNoxObj(Objects().DictGet(object_, key)); }
bool CNoxObj::DictKnown(QSAtom key) const { return Objects().DictKnown(object_, key); }

void CNoxObj::DictPut(QSAtom key, CNoxObj value) const {
  Objects().DictPut(object_, key, value.object_);
}

int32_t CNoxObj::ArrayLength() const { return Objects().ArrayLength(object_); }

CNoxObj CNoxObj::ArrayGet(uint32_t index) const {
  return CNoxObj(Objects().ArrayGet(object_, index));
}

void CNoxObj::ArrayPut(uint32_t index, CNoxObj value) const {
  Objects().ArrayPut(object_, index, value.object_);
}

CNoxObj CNoxObj::StreamDict() const {
  const CNoxObj attributes(Objects().StreamDict(object_));
  if (attributes.GetType() != NoxType::kDict) RaiseHostError(kHostErrWrongType);
  return attributes;
}

int32_t CNoxObj::StreamLength() const { return Objects().StreamLength(object_); }

CQSStream CNoxObj::OpenStream(NoxStreamMode mode) const {
  return CQSStream(Objects().OpenStream(object_, mode));
}

}  // namespace veltr
