// IPv6 host literals, without their brackets. An escaped closing bracket, "%5D", is passed over.
#pragma once

#include <string_view>

#include "host/heap.h"
#include "url/url_error.h"

namespace veltr {

// Checks the characters and the size of each group, but not that the groups make up an address.
bool CheckIPv6Literal(std::string_view literal, UrlError& error);

// Eight groups of four digits. What is no address gives kBadParameter.
bool ExpandIPv6Literal(std::string_view literal, HeapPtr<char>& expanded, UrlError& error);

}  // namespace veltr
