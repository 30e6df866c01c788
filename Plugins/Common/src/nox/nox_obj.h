// Typed access to the host's PDF objects and streams. The wrappers own nothing and copy by value;
// host errors reach the caller's frame. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "host/handles.h"
#include "platform/morvane/nox.h"

namespace veltr {

class CQSStream {
 public:
  CQSStream() = default;
  explicit CQSStream(QSStream stream) : stream_(stream) {}
  // Opens a stream over `bytes`, which must outlive it.
  CQSStream(const char* bytes, uint32_t length);

  QSStream Handle() const { return stream_; }

  // The number of whole items read; 0 without a stream.
  uint32_t Read(void* buffer, uint32_t size, uint32_t count) const;
  void Close();

 private:
  QSStream stream_ = nullptr;
};

class CNoxObj {
 public:
  // The null object.
  CNoxObj();
  explicit CNoxObj(NoxObjHandle object) : object_(object) {}

  NoxObjHandle Handle() const { return object_; }

  NoxType GetType() const;
  bool IsIndirect() const;
  bool Equal(CNoxObj other) const;
  void SetNull();
  // Destroys the object itself, and becomes the null object.
  void Destroy();

  bool BooleanValue() const;
  int32_t IntegerValue() const;
  QSAtom NameValue() const;

  // These three give null, or nothing, for an object that is no string.
  // The bytes stay the host's. `length` may be null.
  const char* StringValue(uint32_t* length) const;
  // Up to the first zero byte.
  std::string StringValueAsString() const;
  // Null also for an empty string and after a host error.
  UniqueText StringToText() const;

  CNoxObj DictGet(QSAtom key) const;
  bool DictKnown(QSAtom key) const;
  void DictPut(QSAtom key, CNoxObj value) const;

  int32_t ArrayLength() const;
  CNoxObj ArrayGet(uint32_t index) const;
  void ArrayPut(uint32_t index, CNoxObj value) const;

  // Raises kHostErrWrongType when the stream's attributes are no dictionary.
  CNoxObj StreamDict() const;
  int32_t StreamLength() const;
  // The caller closes the result.
  CQSStream OpenStream(NoxStreamMode mode) const;

 private:
  NoxObjHandle object_;
};

}  // namespace veltr
