// The far end of the bare round trip: sends back whatever arrives on the pipe that it is given.
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/os/pipe.h"

int main(int argc, char** argv) {
  if (argc != 2) return EXIT_FAILURE;
  os::Pipe pipe(std::stoi(argv[1]));
  char buffer[4096];
  while (const std::optional<size_t> count = pipe.Read(buffer)) {
    if (!pipe.Write({buffer, *count})) break;
  }
  return EXIT_SUCCESS;
}
