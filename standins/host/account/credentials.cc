/*
 * Serves the plug-in's credential calls from one JSON file of named stores, each with its
 * permitted keys and its records by profile id. Each call loads the file anew, and a change is
 * made in memory and written back as a whole. Between calls only the record last handed out is
 * kept, in Credentials. A failed write answers false and sets `lostAChange`, from which signing
 * out learns of it.
 */
#include "standins/host/account/credentials.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

#include "platform/os/private_file.h"
#include "standins/host/core/configuration.h"
#include "standins/host/gate.h"
#include "standins/host/values/charsets.h"

namespace standin {
namespace {

using Record = Credentials::Record;

struct Store {
  std::set<std::string> keys;
  std::map<std::string, Record> records;
};
// Both members are required when reading: a store that lacks one throws a JSON exception, and Load
// then treats the whole file as empty.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Store, keys, records)

using Stores = std::map<std::string, Store>;

// Without a filter nothing is hidden. The stores themselves stay, even when all their records go.
Stores WithoutHidden(Stores stores) {
  const auto& isHidden = Credentials::Get().isHidden;
  for (auto& [name, store] : stores) {
    std::erase_if(store.records,
                  [&](const auto& held) { return isHidden && isHidden(held.second); });
  }
  return stores;
}

// A file that makes no sense holds nothing, and the next sign-in replaces it.
Stores Load() {
  // Ends the life of the cabinet that GetRecord last returned, whichever store call comes next.
  Credentials::Get().shownRecord.reset();
  try {
    const std::optional<std::string> text = os::ReadWholeFile(Credentials::File());
    return text ? WithoutHidden(nlohmann::json::parse(*text).get<Stores>()) : Stores();
  } catch (const nlohmann::json::exception&) {
    return {};
  } catch (const std::system_error& error) {
    // A file that exists but cannot be read must not pass for an empty one, or the next Save would
    // replace what it holds.
    throw HostError(kHostErrFile, error.what());
  }
}

bool Save(const Stores& stores) {
  try {
    os::WritePrivateFile(Credentials::File(), nlohmann::json(stores).dump(2));
    return true;
  } catch (const std::exception&) {
    Credentials::Get().lostAChange = true;
    return false;
  }
}

// Null when there is no such key.
template <typename Map>
auto* Lookup(Map& map, const char* key) {
  const auto found = map.find(key);
  return found != map.end() ? &found->second : nullptr;
}

namespace credentials {

constexpr char kName[] = "credentials";

QSBool Exists(const char* store) { return Load().contains(store); }

// Only the keys of the template matter; its values are ignored. A name already taken answers false
// and leaves the file alone.
QSBool Create(const char* name, QSCabinet recordTemplate) {
  Store store;
  for (const auto& [key, value] : CabinetOf(recordTemplate).AllEntries()) store.keys.insert(key);
  Stores stores = Load();
  return stores.emplace(name, std::move(store)).second && Save(stores);
}

// The record is built on the side, so an entry that is no string, or whose key was not named in
// Create, refuses the whole record. An existing profile id is not overwritten; its record has to
// be removed first.
QSBool AddRecord(const char* name, const char* profileId, QSCabinet cabinet) {
  Stores stores = Load();
  Store* store = Lookup(stores, name);
  if (!store) return false;

  Record record;
  for (const auto& [key, value] : CabinetOf(cabinet).AllEntries()) {
    const auto* string = std::get_if<QSCabinetRec::String>(&value);
    if (!string || !store->keys.contains(key)) return false;
    // Kept as UTF-8, which JSON needs; GetRecord converts back from it.
    record[key] = ToUtf8(FromCharset(string->bytes, Configuration::Get().documentCharset));
  }
  return store->records.emplace(profileId, std::move(record)).second && Save(stores);
}

// The cabinet belongs to Credentials and lasts until the next call that loads the file, so the
// caller must neither free it nor keep it.
QSCabinet GetRecord(const char* name, const char* profileId) {
  const Stores stores = Load();
  const Store* store = Lookup(stores, name);
  const Record* record = store ? Lookup(store->records, profileId) : nullptr;
  if (!record) return nullptr;

  std::unique_ptr<QSCabinetRec>& shown = Credentials::Get().shownRecord;
  shown = std::make_unique<QSCabinetRec>();
  for (const auto& [key, value] : *record) {
    shown->Put(key, std::make_unique<QSTextRec>(FromUtf8(value)));
  }
  return shown.get();
}

// True only if a record was there and the file was written without it.
QSBool RemoveRecord(const char* name, const char* profileId) {
  Stores stores = Load();
  Store* store = Lookup(stores, name);
  return store && store->records.erase(profileId) > 0 && Save(stores);
}

}  // namespace credentials
}  // namespace

constinit const CredentialStoreOps kCredentialStoreOps = {
    ENTRY(credentials, Exists),    ENTRY(credentials, Create),       ENTRY(credentials, AddRecord),
    ENTRY(credentials, GetRecord), ENTRY(credentials, RemoveRecord),
};

// Built on each call, so it follows the home that Configuration holds at that moment.
std::filesystem::path Credentials::File() { return Configuration::Get().home / "credentials.json"; }

}  // namespace standin
