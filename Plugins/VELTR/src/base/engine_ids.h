// The ids under which the SDK finds its engines again in a later run. They are kept as preferences,
// one for each side and for each process that the engines can live in.
#pragma once

#include <functional>
#include <string>

#include "base/side.h"

namespace veltr {

enum class EngineHome { kInProcess, kBroker };

// When the SDK is not the version that the ids were saved under, drops them and its cached state.
// True for the one call of a process that looks.
bool CheckMipSdkVersion();

// The id for the mode that we run in; empty when none is saved. Checks the SDK's version first.
std::string GetSavedEngineId(Side side);

// Saves what `currentId` answers, unless this process has saved that key already, in which case it
// is not asked. An empty id is not saved, and the next call asks again.
void SaveEngineIdOnce(Side side, EngineHome home, const std::function<std::string()>& currentId);

// All four of them.
void RemoveSavedEngineIds();

}  // namespace veltr
