#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/morvane/morv_support.h"
#include "standins/host/facility.h"

struct CoreTable;

struct TableServerRec {
  std::string name;
  TableProviderProc provider;
  void (*destroy)(void* clientData);
  void* clientData;
  std::list<std::vector<QSProc>> tables;
};

namespace standin {

// The function tables by name: the host's own, and those that a plug-in serves.
class Tables : public Facility<Tables> {
 public:
  Tables();

  const CoreTable* Core() const;

  // Null when there is no such table at `version` or later.
  const void* Find(const std::string& name, uint32_t version);
  uint32_t VersionOf(const void* table) const;

  // For tests: a host with one table more, one fewer, or an older one.
  void Offer(const std::string& name, const void* table, uint32_t version);
  void Withhold(const std::string& name) { own_.erase(name); }
  void SetVersion(const std::string& name, uint32_t version) { own_.at(name).version = version; }

  TableServer AddServer(TableServerRec server);
  // The plug-in is going away.
  void DropServers();

 private:
  struct Table {
    const void* entries;
    uint32_t version;
  };

  std::map<std::string, Table> own_;
  std::list<TableServerRec> servers_;
};

}  // namespace standin
