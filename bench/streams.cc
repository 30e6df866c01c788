// One large stream through the plug-in's crypt filter. Both sides start from bytes in memory, end
// in memory that has been touched before, and give back all that they took in between.
#include <gcrypt.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "bench/experiment.h"
#include "bench/protected_document.h"
#include "platform/os/c_heap.h"
#include "standins/host/documents/crypt_filter.h"
#include "standins/tenant/crypto.h"

namespace bench {
namespace {

enum class Direction { kDecrypt, kEncrypt };

// AES-256-GCM over a whole content at once.
class BareCipher {
 public:
  BareCipher() {
    standin::InitializeCrypto();
    const std::string key = test::Noise(kKeySize);
    Check(gcry_cipher_open(&handle_, GCRY_CIPHER_AES256, GCRY_CIPHER_MODE_GCM, 0));
    Check(gcry_cipher_setkey(handle_, key.data(), key.size()));
  }
  BareCipher(const BareCipher&) = delete;
  BareCipher& operator=(const BareCipher&) = delete;
  ~BareCipher() { gcry_cipher_close(handle_); }

  // Decrypts only what it has encrypted last, whose tag it keeps.
  void Run(Direction direction, std::span<const char> input, char* output) {
    Check(gcry_cipher_setiv(handle_, nonce_.data(), nonce_.size()));
    if (direction == Direction::kEncrypt) {
      Check(gcry_cipher_encrypt(handle_, output, input.size(), input.data(), input.size()));
      Check(gcry_cipher_gettag(handle_, tag_.data(), tag_.size()));
    } else {
      Check(gcry_cipher_decrypt(handle_, output, input.size(), input.data(), input.size()));
      Check(gcry_cipher_checktag(handle_, tag_.data(), tag_.size()));
    }
  }

 private:
  static constexpr size_t kKeySize = 32;

  static void Check(gcry_error_t error) { Require(!error, "the bare cipher has failed"); }

  gcry_cipher_hd_t handle_ = nullptr;
  std::array<char, 12> nonce_{};
  std::array<char, 16> tag_{};
};

// A block as large as these comes straight from the system, and goes back there. It is taken as
// the plug-in takes its content buffers, so that the ratio shows the plug-in's own cost and not the
// price of a page.
os::CHeapPtr<char> FreshMemory(size_t size) {
  os::CHeapPtr<char> block(static_cast<char*>(os::ReallocateForFilling(nullptr, size)));
  Require(block != nullptr, "there is not enough memory");
  return block;
}

// The baseline: a copy to fresh memory, the cipher into fresh memory, and a copy out.
class BareRoute {
 public:
  size_t Run(Direction direction, std::string_view input, std::span<char> output) {
    const os::CHeapPtr<char> copy = FreshMemory(input.size());
    const os::CHeapPtr<char> result = FreshMemory(input.size());
    input.copy(copy.get(), input.size());
    cipher_.Run(direction, {copy.get(), input.size()}, result.get());
    std::copy_n(result.get(), input.size(), output.data());
    return input.size();
  }

 private:
  BareCipher cipher_;
};

class PluginRoute {
 public:
  explicit PluginRoute(test::Mode mode) : document_(mode) {}

  size_t Run(Direction direction, std::string_view input, std::span<char> output) {
    auto reader = std::make_unique<standin::MemoryReader>(input);
    if (direction == Direction::kDecrypt) {
      return standin::OpenDecrypted(*document_, std::move(reader))->Read(output);
    }
    Writer writer(output);
    standin::EncryptStream(*document_, *reader, writer);
    return output.size() - writer.room.size();
  }

 private:
  struct Writer : standin::Stream {
    explicit Writer(std::span<char> room) : room(room) {}

    size_t Write(std::string_view bytes) override {
      const size_t count = bytes.copy(room.data(), room.size());
      room = room.subspan(count);
      return count;
    }

    std::span<char> room;
  };

  ProtectedDocument document_;
};

class StreamTrial : public Trial {
 public:
  explicit StreamTrial(test::Mode mode) : plugin_(mode) {}

  Readings Work() override { return RoundTrip(plugin_); }
  Readings Baseline() override { return RoundTrip(bare_); }

 private:
  template <typename Route>
  Readings RoundTrip(Route& route) {
    std::fill(sealed_.begin(), sealed_.end(), '\0');
    std::fill(plain_.begin(), plain_.end(), '\0');
    size_t size = 0;
    const double encrypting =
        SecondsOf([&] { size = route.Run(Direction::kEncrypt, content_, sealed_); });
    const std::string_view sealed(sealed_.data(), size);
    const double decrypting =
        SecondsOf([&] { size = route.Run(Direction::kDecrypt, sealed, plain_); });
    Require(std::string_view(plain_.data(), size) == content_, "the stream has not come back");
    return {decrypting, encrypting};
  }

  const std::string& content_ = LargeContent();
  // With room to spare, for a cipher's additions and for a result that is too long.
  std::string sealed_ = std::string(content_.size() + kMiB, '\0');
  std::string plain_ = sealed_;
  BareRoute bare_;
  PluginRoute plugin_;
};

Experiment StreamExperiment(const std::string& where, test::Mode mode, double target) {
  constexpr char kBaseline[] = "copy, cipher, copy";
  return {.name = "stream " + where,
          .repetitions = 5,
          .prepare = Prepare<StreamTrial>(mode),
          .figures = {{"decrypt 256 MiB " + where, kBaseline, kMilliseconds, target},
                      {"encrypt 256 MiB " + where, kBaseline, kMilliseconds, target}}};
}

}  // namespace

std::vector<Experiment> StreamExperiments() {
  return {StreamExperiment("in process", test::Mode::kInProcess, 1.5),
          StreamExperiment("by broker", test::Mode::kSandboxed, 2)};
}

}  // namespace bench
