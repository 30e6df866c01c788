#pragma once

#include <filesystem>
#include <memory>

#include "platform/morvane/account.h"
#include "standins/host/facility.h"
#include "standins/host/values/cabinets.h"

namespace standin {

// The credential stores. They share one file that only the user can read, which is read anew on
// every use so that hosts in the same home see each other's sign-ins.
struct Credentials : Facility<Credentials> {
  static std::filesystem::path File();

  std::unique_ptr<QSCabinetRec> shownRecord;  // What GetRecord answered last.
};

extern const CredentialStoreOps kCredentialStoreOps;

}  // namespace standin
