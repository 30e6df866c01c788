#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/morvane/account.h"
#include "standins/host/facility.h"
#include "standins/host/values/cabinets.h"

namespace standin {

// The credential stores. They share one file that only the user can read, which is read anew on
// every use so that hosts in the same home see each other's sign-ins.
struct Credentials : Facility<Credentials> {
  using Record = std::map<std::string, std::string>;  // The values are UTF-8.

  static std::filesystem::path File();

  // Records that plug-ins do not get to see. They stay in the file until a store is changed.
  std::function<bool(const Record&)> isHidden;
  bool lostAChange = false;                   // The file could not be written.
  std::unique_ptr<QSCabinetRec> shownRecord;  // What GetRecord answered last.
};

extern const CredentialStoreOps kCredentialStoreOps;

}  // namespace standin
