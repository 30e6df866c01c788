#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "host/handles.h"
#include "host/heap.h"
#include "platform/morvane/cabinet.h"
#include "text/text_wrapper.h"

namespace veltr {

// A key as text, or as a number that stands for its decimal text.
class CabinetKey {
 public:
  CabinetKey(const char* name) : name_(name) {}
  CabinetKey(uint32_t number) : number_(std::to_string(number)) {}

  const char* Text() const { return number_.empty() ? name_ : number_.c_str(); }

 private:
  const char* name_ = nullptr;
  std::string number_;
};

struct CabinetRect {
  int32_t left, top, right, bottom;
};

// Owns one host cabinet, or none. A getter answers its fallback, or null, when there is no cabinet
// or no such key, and what it points to stays the cabinet's. A putter makes the cabinet if need be.
// A null key is never found and never put. Host errors reach the caller's frame.
class CCabinet {
 public:
  CCabinet() = default;
  explicit CCabinet(UniqueCabinet cabinet) : cabinet_(std::move(cabinet)) {}
  CCabinet(const CCabinet& other) { AssignCopy(other.Handle()); }
  CCabinet(CCabinet&&) = default;
  CCabinet& operator=(CCabinet other);

  QSCabinet Handle() const { return cabinet_.get(); }
  // Gives the cabinet up without destroying it.
  QSCabinet Forget() { return cabinet_.release(); }
  void Destroy() { cabinet_.reset(); }
  void EnsureCabinet();
  void MakeEmpty(bool create);
  void AssignCopy(QSCabinet source);
  bool IsEqual(QSCabinet other) const;

  bool HasKey(const char* key) const;
  bool HasIndexKey(uint32_t index) const { return HasKey(CabinetKey(index).Text()); }
  int32_t NumKeys() const;
  // In the order in which the keys were put; null outside of it. `type` may be null.
  const char* KeyAtIndex(int32_t index, CabinetType* type) const;
  CabinetType ValueType(const CabinetKey& key) const;
  void RemoveKey(const char* key);

  bool GetBool(const char* key, bool fallback) const;
  int32_t GetInt(const char* key, int32_t fallback) const;
  int64_t GetInt64(const char* key, int64_t fallback) const;
  QSAtom GetAtom(const char* key, QSAtom fallback) const;
  double GetReal(const char* key, double fallback) const;
  const char* GetString(const char* key) const;
  void* GetPointer(const char* key) const;
  QSText GetText(const CabinetKey& key) const;
  void GetText(const CabinetKey& key, TextWrapper& out) const;
  const void* GetBinary(const char* key, uint32_t* length) const;
  QSCabinet GetCabinet(const CabinetKey& key) const;
  void GetCabinetCopy(const CabinetKey& key, CCabinet& target) const;
  // Without a cabinet, `right` and `bottom` keep their values.
  void GetRect(CabinetRect& rect) const;
  // The texts under "0", "1", ..., up to the first gap and 199 at most. Answers their number.
  int32_t GetTextList(std::vector<TextWrapper>& texts) const;

  void PutBool(const char* key, bool value);
  void PutInt(const char* key, int32_t value);
  void PutInt64(const char* key, int64_t value);
  void PutAtom(const char* key, QSAtom value);
  void PutReal(const char* key, double value);
  void PutString(const char* key, const char* value);
  void PutStringOwned(const char* key, HeapPtr<char> value);
  void PutBinary(const char* key, const void* bytes, uint32_t length);
  // A null or empty text removes the key instead.
  void PutText(const CabinetKey& key, UniqueText text);
  void PutTextCopy(const CabinetKey& key, QSText text);
  void PutCabinet(const CabinetKey& key, UniqueCabinet cabinet);
  // A side that is 0 is not stored.
  void PutRect(const CabinetRect& rect);
  // Both replace all that the cabinet holds. An empty text leaves a gap.
  void PutTextList(const std::vector<TextWrapper>& texts);
  void PutSingleText(QSText text);

 private:
  template <typename Result, typename... Parameters, typename... Arguments>
  Result Get(Result (*getter)(QSCabinet, const char*, Parameters...), const char* key,
             std::type_identity_t<Result> absent, Arguments... arguments) const {
    return cabinet_ && key ? getter(Handle(), key, arguments...) : absent;
  }

  bool PrepareToPut(const char* key);

  UniqueCabinet cabinet_;
};

// Calls `visit` for each entry until it answers false, and then answers false too.
bool ForEachCabinetEntry(QSCabinet cabinet,
                         std::function<bool(const char* key, CabinetType type)> visit);

}  // namespace veltr
