/*
 * Declares the table of entries that table_server.cc serves to the host.
 */
#pragma once

#include "model/exported_table.h"

namespace veltr {

extern const VELTRTable VELTRHFT;

}  // namespace veltr
