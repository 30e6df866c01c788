#include "standins/host/ui/resources.h"

#include <stdexcept>

#include "standins/host/core/configuration.h"
#include "standins/host/gate.h"
#include "standins/host/values/texts.h"

namespace standin {
namespace {

constexpr const char* kDictionaryIds[] = {"10001", "10000"};

// `rest` begins behind the opening quote.
std::string ReadQuoted(std::string_view rest) {
  std::string text;
  bool escaped = false;
  for (const char c : rest.substr(0, rest.find('\n'))) {
    if (escaped) {
      text += c == 'r' ? '\r' : c == 'n' ? '\n' : c;
      escaped = false;
    } else if (c == '\\') {
      escaped = true;
    } else if (c == '"') {
      return text;
    } else {
      text += c;
    }
  }
  throw HostError(kHostErrGeneral, "a string dictionary has a text without an end");
}

namespace dictionaries {

constexpr char kName[] = "dictionaries";

void Lookup(HostModule module, const char* key, QSText text) {
  if (const auto found = FindDictionaryString(module, key)) UnitsOf(text) = FromUtf8(*found);
}

}  // namespace dictionaries

namespace resource_context {

constexpr char kName[] = "resourceContext";

HostModule Get() { return Resources::Get().context; }
void Set(HostModule module) { Resources::Get().context = module; }

}  // namespace resource_context

namespace languages {

constexpr char kName[] = "languages";

// Our language modules carry no release number, and fit any.
HostModule LoadLanguageModule(HostModule plugin, uint32_t /*major*/, uint32_t /*minor*/,
                              uint32_t /*revision*/) {
  std::filesystem::path file = os::ModulePath(plugin).replace_extension();
  file += os::LibraryFileName("_" + Configuration::Get().language);
  try {
    return Resources::Get().languageModules.emplace_back(file).Handle();
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

}  // namespace languages
}  // namespace

constinit const DictionaryOps kDictionaryOps = {ENTRY(dictionaries, Lookup)};

constinit const ResourceContextOps kResourceContextOps = {
    ENTRY_NEVER_RAISES(resource_context, Get),
    ENTRY_NEVER_RAISES(resource_context, Set),
};

constinit const WinPrivateTable kWinPrivate = {ENTRY(languages, LoadLanguageModule)};

std::optional<std::string> FindDictionaryString(HostModule module, std::string_view key) {
  const std::string opening = "\n" + std::string(key) + " \"";
  for (const char* id : kDictionaryIds) {
    const std::string lines =
        "\n" + std::string(os::FindModuleResource(module, "ZDCT", id).value_or(""));
    if (const size_t found = lines.find(opening); found != std::string::npos) {
      return ReadQuoted(std::string_view(lines).substr(found + opening.size()));
    }
  }
  return std::nullopt;
}

}  // namespace standin
