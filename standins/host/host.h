#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace standin {

// The stand-in for the Morvane host: all its facilities, each reached as `Facility::Get()` while
// the host lives. The thread that makes it is the main thread.
class Host {
 public:
  // `home` holds the tenant, the credentials and, on Linux, the local application data folder.
  explicit Host(const std::filesystem::path& home);
  ~Host();

  // What a plug-in has obtained and not given back, as in "2 texts, 1 streams"; empty for nothing.
  std::string Leaks() const;

 private:
  struct Facilities;
  std::unique_ptr<Facilities> facilities_;
};

}  // namespace standin
