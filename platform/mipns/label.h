#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mipns {

// A sensitivity label. One that has children only groups them and cannot be applied itself.
struct Label {
  std::string id;
  std::string name;  // as it is displayed
  std::string tooltip;
  std::string color;        // "#RRGGBB"
  int32_t sensitivity = 0;  // higher is more sensitive
  // Empty at the top level. It lives as long as the engine that gave the label, or a handler of it.
  std::weak_ptr<const Label> parent;
  std::vector<std::shared_ptr<const Label>> children;
};

// The label that a document carries.
struct ContentLabel {
  std::shared_ptr<const Label> label;  // never null
};

}  // namespace mipns
