/*
 * Runs the work on the calling thread while a second thread walks the tree of child processes
 * every 10 ms and notes their peaks, which are added up at the end.
 */
#include "bench/peak_memory.h"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <map>
#include <string>

#include "bench/experiment.h"

namespace bench {
namespace {

constexpr std::chrono::milliseconds kInterval(10);

using Peaks = std::map<pid_t, size_t>;

// A process that has ended keeps its last entry.
void NotePeak(pid_t process, Peaks& peaks) {
  constexpr size_t kKiB = 1024;
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string word; status >> word;) {
    // The kernel gives this peak in KiB: 2048 becomes 2,097,152 bytes. It is a high-water mark, so
    // the latest value can replace the earlier one.
    if (size_t size = 0; word == "VmHWM:" && status >> size) peaks[process] = size * kKiB;
  }
}

// Follows only what main threads have started.
void NoteDescendants(pid_t parent, Peaks& peaks) {
  const std::string id = std::to_string(parent);
  std::ifstream children("/proc/" + id + "/task/" + id + "/children");
  for (pid_t child = 0; children >> child;) {
    NotePeak(child, peaks);
    NoteDescendants(child, peaks);
  }
}

}  // namespace

size_t PeakMemoryOf(const std::function<void()>& run) {
  Peaks peaks;
  {
    // A future from std::async waits in its destructor, so the watcher has ended before peaks is
    // read below, without a lock.
    std::future<void> watcher;
    std::promise<void> running;  // Goes first, which ends the watcher however `run` ends.
    watcher = std::async(std::launch::async, [&peaks, end = running.get_future()] {
      while (end.wait_for(kInterval) == std::future_status::timeout) {
        NoteDescendants(getpid(), peaks);
      }
    });
    run();
  }
  size_t total = 0;
  for (const auto& [process, peak] : peaks) total += peak;
  Require(total > 0, "the system does not list a process's children");
  return total;
}

}  // namespace bench
