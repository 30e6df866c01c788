// What many small calls into the plug-in cost.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "bench/experiment.h"
#include "bench/protected_document.h"
#include "platform/os/process.h"
#include "standins/host/documents/crypt_filter.h"
#include "standins/host/gate.h"

namespace bench {
namespace {

// Another process, which sends back what it gets over the kind of pipe that the broker has.
class Echo {
 public:
  // Both ends are made in the default argument, so that one can stay here and the other move to
  // the child process.
  explicit Echo(os::PipeEnds ends = os::NewPipe().value())
      : pipe_(std::move(ends.server)),
        process_(ProgramBesideOurs("bench_echo"), std::move(ends.client)) {}

  bool RoundTrip() {
    if (!pipe_.Write(message_)) return false;
    // A read may bring only a part: after 40 bytes, say, the loop asks for the other 24. The
    // buffer is always filled anew, so the comparison cannot pass on an earlier answer.
    for (std::span<char> rest = answer_; !rest.empty();) {
      const std::optional<size_t> count = pipe_.Read(rest);
      if (!count) return false;
      rest = rest.subspan(*count);
    }
    return answer_ == message_;
  }

 private:
  static constexpr size_t kMessageSize = 64;

  os::Pipe pipe_;
  os::ChildProcess process_;
  const std::string message_ = test::Noise(kMessageSize);
  std::string answer_ = std::string(kMessageSize, '\0');
};

// The host asks how long a string will be once it is encrypted, which is one request to the broker.
class BrokerCallTrial : public Trial {
 public:
  Readings Work() override {
    const CryptStringProc encrypt = test::Handler().cryptProcs->encryptString;
    NoxDocRec* const objects = &(*document_).Objects();
    return SecondsOfOne([&] {
      // A null buffer with room for 0 bytes asks for the length alone. The right answer is the
      // length of encrypted_, the same text encrypted in full beforehand.
      return standin::CallPlugin(encrypt, objects, nullptr, nullptr, text_.data(), 0,
                                 static_cast<int32_t>(text_.size())) == std::ssize(encrypted_);
    });
  }

  Readings Baseline() override {
    return SecondsOfOne([&] { return echo_.RoundTrip(); });
  }

 private:
  // One call is too short to time well, so 2000 are timed together and the sum is divided: 0.1 s
  // in all gives 50 us for one. The check of each answer is timed too, on both sides alike.
  template <typename Call>
  static Readings SecondsOfOne(Call call) {
    constexpr int kCalls = 2000;
    const double seconds = SecondsOf([&] {
      for (int i = 0; i < kCalls; ++i) Require(call(), "the answer is wrong");
    });
    return {seconds / kCalls};
  }

  Echo echo_;
  ProtectedDocument document_{test::Mode::kSandboxed};
  const std::string text_ = "A short string";
  // Must be declared after document_ and text_, since its initializer uses both.
  const std::string encrypted_ = standin::EncryptString(*document_, text_);
};

// Different strings are all encrypted, as for a save, and then all decrypted.
class StringsTrial : public Trial {
 public:
  explicit StringsTrial(test::Mode mode) : document_(mode) {}

  // Both sides run the same code, with ten times as many strings here. A cost in proportion to the
  // count gives a ratio of 10, so the target of 11 leaves a tenth for anything that grows faster.
  Readings Work() override { return RoundTrip(100'000); }
  Readings Baseline() override { return RoundTrip(10'000); }

 private:
  Readings RoundTrip(size_t count) {
    // The numbers run to 1,099,999 at most, always seven digits, so each string has 18 characters.
    constexpr size_t kFirstNumber = 1'000'000;  // So that all are equally long.
    std::vector<std::string> plain(count);
    for (size_t i = 0; i < count; ++i) plain[i] = "Form field " + std::to_string(kFirstNumber + i);

    // The copy is made before the clock starts, and plain stays untouched for the comparison after
    // it.
    std::vector<std::string> strings = plain;
    const double seconds = SecondsOf([&] {
      for (std::string& text : strings) text = standin::EncryptString(*document_, text);
      for (std::string& text : strings) text = standin::DecryptString(*document_, text);
    });
    Require(strings == plain, "the strings have not come back");
    return {seconds};
  }

  ProtectedDocument document_;
};

Experiment StringsExperiment(const std::string& where, test::Mode mode, int repetitions) {
  return {.name = "strings " + where,
          .repetitions = repetitions,
          .prepare = Prepare<StringsTrial>(mode),
          .figures = {{"100,000 strings " + where, "10,000 strings", kMilliseconds, 11}}};
}

}  // namespace

// Each side of the small call is measured 41 times with 2000 calls, so 82,000 in all.
std::vector<Experiment> CallExperiments() {
  return {
      {.name = "small call",
       .repetitions = 41,
       .prepare = Prepare<BrokerCallTrial>(),
       .figures = {{"one small broker call", "64-byte echo", kMicroseconds, 1.5}}},
      StringsExperiment("in process", test::Mode::kInProcess, /*repetitions=*/15),
      StringsExperiment("by broker", test::Mode::kSandboxed, /*repetitions=*/3),
  };
}

}  // namespace bench
