#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "platform/morvane/morv_view.h"
#include "platform/morvane/morv_view_user_interface.h"
#include "standins/host/facility.h"

namespace standin {

// Preferences by "section/key"; texts are UTF-8. [any thread]
class Preferences : public Facility<Preferences> {
 public:
  using Value = std::variant<bool, int32_t, std::string>;

  void Set(const std::string& path, Value value);
  void Remove(const std::string& path);
  std::optional<Value> Find(const std::string& path) const;
  std::map<std::string, Value> All() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Value> values_;
};

extern const PreferenceGetterOps kPreferenceGetterOps;
extern const PreferenceSetterOps kPreferenceSetterOps;

}  // namespace standin
