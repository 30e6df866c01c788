#include "tests/support/running_plugin.h"

#include <random>
#include <stdexcept>

#include "standins/host/account/user.h"
#include "standins/host/core/configuration.h"
#include "standins/host/documents/sample.h"
#include "standins/host/documents/security.h"
#include "standins/host/gate.h"

namespace test {

using standin::CallPlugin;

RunningPlugin::RunningPlugin(const std::filesystem::path& home, const std::string& user, Mode mode,
                             const std::function<void()>& prepare)
    : host_(home) {
  standin::User::Get().email = user;
  standin::Configuration::Get().sandboxed = mode == Mode::kSandboxed;
  if (prepare) prepare();
  if (plugin_.emplace().Start() != standin::Plugin::Step::kRunning) {
    throw std::runtime_error("the plug-in did not start");
  }
}

std::string RunningPlugin::Stop() {
  plugin_.reset();
  return host_.Leaks();
}

const CryptHandlerRec& Handler() {
  const auto* handler = standin::SecurityHandlers::Get().Find(kHandlerName);
  if (!handler) throw std::runtime_error("the plug-in has registered no security handler");
  return *handler->procs;
}

NoxObjRec& NewEncryptDict(NoxDocRec& objects, const std::string& license) {
  NoxObjRec& dict = objects.NewIndirect(NoxObjRec::Dict{});
  for (const char* key : {"Filter", "StmF", "StrF"}) dict.Put(key, NoxObjRec::Name{kHandlerName});
  dict.Put("V", int64_t{4});
  dict.Put("MicrosoftIRMVersion", int64_t{2});
  dict.Put("PublishingLicense", NoxObjRec::String{license});
  NoxObjRec& cryptFilter = dict.Put("CF", NoxObjRec::Dict{}).Put(kHandlerName, NoxObjRec::Dict{});
  cryptFilter.Put("CFM", NoxObjRec::Name{"None"});
  cryptFilter.Put("Type", NoxObjRec::Name{"CryptFilter"});
  return dict;
}

void ProtectWith(standin::Document& document, const std::string& license) {
  NoxObjRec& dict = NewEncryptDict(document.Objects(), license);
  document.security.SetNextHandler(kHandlerName);
  document.security.SetNextData(
      CallPlugin(Handler().newSecurityDataFromEncryptDict, &document, &dict));
  void* authData = nullptr;
  if (!CallPlugin(Handler().getAuthData, &document, kObjectDocument, kOperationOpen, &authData)) {
    throw standin::HostError(kHostErrGeneral, "the licence was refused");
  }
}

standin::UniqueDocument NewVariedDocument() {
  standin::UniqueDocument document = standin::NewSampleDocument();
  NoxDocRec& objects = document->Objects();
  NoxObjRec& extras = objects.Root().Put("Extras", NoxObjRec::Array{});
  for (const size_t size : {0, 1, 4, 5, 4095, 4096, 4097, 8193, 8194, 65532, 65533, 200'000}) {
    extras.Append(NoxObjRec::String{Noise(size)});
    extras.As<NoxObjRec::Array>().push_back(&objects.NewStream(Noise(size)));
  }
  // Bytes that a careless filter takes for the end, at the start of each block.
  extras.Append(NoxObjRec::String{std::string(3, '\0')});
  extras.As<NoxObjRec::Array>().push_back(&objects.NewStream(std::string(9000, '\xFF')));
  return document;
}

std::string Noise(size_t size) {
  std::minstd_rand random(static_cast<unsigned>(size));
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() >> 8);
  return bytes;
}

}  // namespace test
