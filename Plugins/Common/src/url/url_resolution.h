// Normalising URLs, and resolving references.
#pragma once

#include <cstddef>

#include "url/url_error.h"

namespace veltr {

// Removes dot segments in place. A ".." at the very end stays, unless it follows the root.
void NormalizeUrlPath(char* path, bool lowerEscapes);

// In a URL that begins with "file://", a drive's colon becomes "|" and backslashes become slashes.
// Cannot fail.
bool FixFileUrl(char* url, size_t length, UrlError& error);

// For these two, `size` comes in as the buffer's and goes out as the URL's length; with
// kBufferTooSmall it is the size needed. A null buffer asks for just that.
bool NormalizeUrl(const char* url, char* buffer, size_t& size, UrlError& error);
// Only a path that is merged with the base's is normalised.
bool ResolveUrl(const char* base, const char* reference, char* buffer, size_t& size,
                UrlError& error);

}  // namespace veltr
