// Owners of the host's texts, cabinets, dates, streams, paths and files.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/morvane/date.h"
#include "platform/morvane/file_system.h"
#include "platform/morvane/types.h"

namespace veltr {

struct HostHandleDeleter {
  void operator()(QSText text) const;
  void operator()(QSCabinet cabinet) const;
  void operator()(QSDate date) const;
  void operator()(QSStream stream) const;
  void operator()(QSPath path) const;
  void operator()(QSPathForm form) const;
  void operator()(QSFile file) const;
  void operator()(QSIteration iteration) const;
};

using UniqueText = std::unique_ptr<QSTextRec, HostHandleDeleter>;
using UniqueCabinet = std::unique_ptr<QSCabinetRec, HostHandleDeleter>;
using UniqueDate = std::unique_ptr<QSDateRec, HostHandleDeleter>;
using UniqueStream = std::unique_ptr<QSStreamRec, HostHandleDeleter>;
using UniquePath = std::unique_ptr<QSPathRec, HostHandleDeleter>;
using UniquePathForm = std::unique_ptr<QSPathFormRec, HostHandleDeleter>;
using UniqueFile = std::unique_ptr<QSFileRec, HostHandleDeleter>;
using UniqueIteration = std::unique_ptr<QSIterationRec, HostHandleDeleter>;

UniqueText NewText();
UniqueText TextFromUtf8(std::string_view utf8);
// In the host's default encoding.
UniqueText TextFromHostBytes(const char* bytes);
// Empty for null.
std::string TextToUtf8(QSText text);

UniqueCabinet NewCabinet();
void PutStringCopy(QSCabinet cabinet, const char* key, std::string_view value);
// Empty when there is no cabinet, or no such string in it.
std::string GetStringCopy(QSCabinet cabinet, const char* key);

// Calls an entry that takes `owned` over as its last argument. If it raises, `owned` is released.
template <typename Entry, typename Owner, typename... Arguments>
void HandOver(Entry entry, Owner owned, Arguments... arguments) {
  entry(arguments..., owned.get());
  static_cast<void>(owned.release());
}

}  // namespace veltr
