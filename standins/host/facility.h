#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace standin {

// A plug-in or a test broke the host's rules: says how, and aborts.
[[noreturn]] void Misuse(std::string_view what);

// One service of the host, with its state. Table entries are plain C functions without a context,
// so a process has one host at a time and each facility is found by its type. Host owns them all.
template <typename Self>
class Facility {
 public:
  Facility(const Facility&) = delete;
  Facility& operator=(const Facility&) = delete;

  static Self& Get() {
    if (!current_) Misuse("no host is running");
    return static_cast<Self&>(*current_);
  }

 protected:
  Facility() {
    if (current_) Misuse("a host is running already");
    current_ = this;
  }
  ~Facility() { current_ = nullptr; }

 private:
  static inline Facility* current_ = nullptr;
};

// The objects of one kind that the plug-in owns at the moment. Whatever is left here is a leak.
template <typename Object>
class Loans {
 public:
  Object* Lend(std::unique_ptr<Object> object) {
    Object* handle = object.get();
    objects_.emplace(handle, std::move(object));
    return handle;
  }

  // The plug-in destroys the object, or hands it over to the host.
  std::unique_ptr<Object> TakeBack(const Object* handle) {
    auto node = objects_.extract(handle);
    if (!node) Misuse("the plug-in gave up an object that it does not own");
    return std::move(node.mapped());
  }

  bool Holds(const Object* handle) const { return objects_.contains(handle); }
  size_t Count() const { return objects_.size(); }

 private:
  std::unordered_map<const Object*, std::unique_ptr<Object>> objects_;
};

}  // namespace standin
