#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/mipns/stream.h"

namespace standin::sdk {

// As ProtectionHandler::CreateProtectedStream. The stream buffers one segment at the most.
std::shared_ptr<mipns::Stream> NewProtectedStream(std::string_view key,
                                                  std::shared_ptr<mipns::Stream> backing,
                                                  int64_t contentStart, int64_t contentSize);

}  // namespace standin::sdk
