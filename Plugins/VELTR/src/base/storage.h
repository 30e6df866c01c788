// The folders that hold the SDK's cached state and the log. Paths are UTF-8, with backslashes.
#pragma once

#include <string>
#include <string_view>

namespace veltr {

// Throws for a lone surrogate.
std::string Utf16ToUtf8(std::u16string_view text);

constexpr std::u16string_view GetLocalStorageSuffix() { return u"\\Microsoft\\RMSLocalStorage"; }

// Beneath the user's local application data. [any thread]
std::string GetLocalStoragePath(std::u16string_view suffix = GetLocalStorageSuffix());
// Its counterpart that a sandboxed process may write to. [any thread]
std::string GetLowIntegrityStoragePath(std::u16string_view suffix = GetLocalStorageSuffix());

void AppendPathComponent(std::string& path, std::string_view name);

// Has the host empty the storage folder, and in a sandbox the low-integrity one as well.
void ClearLocalStorageFolders();

}  // namespace veltr
