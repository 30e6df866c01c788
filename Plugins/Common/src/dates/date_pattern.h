#pragma once

#include "platform/morvane/date.h"
#include "text/encoded_text.h"

namespace veltr {

// Makes `out`, in the encoding that it has, the record as `pattern` describes it. Null when either
// is null or the host has no memory for a record.
//
//   yyyy yy  year        H HH  hour           s ss  second
//   m mm     month       h hh  hour, 1 to 12  t tt  "a" or "p", "am" or "pm"
//   d dd     day         M MM  minute         \     takes the next character as it is
//   ZZ  the zone as +01'00'    Z  the same, unless it is the local one    z  the zone as +0100
//
// A run of another length gives nothing, and so does the reserved letter j. The rest is copied.
EncodedTextString* FormatDatePattern(EncodedTextString* out, const HostTimeRecord& record,
                                     const EncodedTextString* pattern);

}  // namespace veltr
