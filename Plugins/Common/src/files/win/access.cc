// What CHostPath asks of Windows itself.
#include "files/win/access.h"

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

#include "files/c_files.h"
#include "files/host_path.h"
#include "platform/os/system.h"

namespace veltr {
namespace {

bool IsOpenToEveryone(ACCESS_ALLOWED_ACE& entry) {
  SID everyone = {SID_REVISION, 1, {SECURITY_WORLD_SID_AUTHORITY}, {SECURITY_WORLD_RID}};
  return entry.Header.AceType == ACCESS_ALLOWED_ACE_TYPE &&
         (entry.Header.AceFlags & (OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE)) != 0 &&
         ((entry.Mask & GENERIC_ALL) != 0 ||
          (entry.Mask & STANDARD_RIGHTS_ALL) == STANDARD_RIGHTS_ALL) &&
         EqualSid(&entry.SidStart, &everyone);
}

// Empty when it cannot be read.
std::vector<std::byte> ReadDacl(const std::string& path) {
  DWORD size = 0;
  GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
  std::vector<std::byte> descriptor(size);
  if (!GetFileSecurityA(path.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), size, &size)) {
    descriptor.clear();
  }
  return descriptor;
}

}  // namespace

bool GrantsEveryoneAllRights(void* securityDescriptor) {
  BOOL present = FALSE;
  BOOL defaulted = FALSE;
  ACL* dacl = nullptr;
  if (!GetSecurityDescriptorDacl(securityDescriptor, &present, &dacl, &defaulted) || !present) {
    return false;
  }
  if (!dacl) return true;
  void* entry = nullptr;
  for (DWORD index = 0; GetAce(dacl, index, &entry); ++index) {
    if (IsOpenToEveryone(*static_cast<ACCESS_ALLOWED_ACE*>(entry))) return true;
  }
  return false;
}

bool CHostPath::CreateFolder(void* securityAttributes) const {
  return IsFolder() || CreateDirectoryA(CStringForm().c_str(),
                                        static_cast<SECURITY_ATTRIBUTES*>(securityAttributes));
}

bool CHostPath::IsWritable() const {
  const bool isFile = IsFile();
  if (!isFile && !IsFolder()) return false;
  const std::string path = CStringForm();
  if (path.empty() || !IsUsablePath(path.c_str())) return false;

  // INVALID_FILE_ATTRIBUTES has these bits too.
  constexpr DWORD kProtected = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM;
  if (isFile && (GetFileAttributesA(path.c_str()) & kProtected) != 0) return false;

  if (os::ReadEnvironment("OS") != "Windows_NT") return true;
  std::vector<std::byte> descriptor = ReadDacl(path);
  return !descriptor.empty() && GrantsEveryoneAllRights(descriptor.data());
}

}  // namespace veltr
