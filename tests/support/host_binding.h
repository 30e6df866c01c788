#pragma once

namespace test {

// For plug-in code that is linked into this program: binds the table globals and the atoms to the
// running host, as a start-up would. False when the host lacks a table.
[[nodiscard]] bool BindToHost();

}  // namespace test
