#pragma once

#include <optional>

#include "engine/core/enum_names.h"

namespace Dravix::Shell {

/// The backend that a build talks to.
enum class ENVIRONMENT { PRODUCTION, LOCAL };

inline Engine::EnumNames<ENVIRONMENT> NamesOf(ENVIRONMENT) {
    return {"PRODUCTION", "LOCAL"};
}

/// Unset stands for the current one.
using OptionalEnvironment = std::optional<ENVIRONMENT>;

enum class PLATFORM { NONE, IOS, ANDROID, BOTH };

inline Engine::EnumNames<PLATFORM> NamesOf(PLATFORM) {
    return {"NONE", "IOS", "ANDROID", "BOTH"};
}

}  // namespace Dravix::Shell
