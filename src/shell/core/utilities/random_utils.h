#pragma once

#include "engine/core/random.h"

namespace Dravix::Shell::RandomUtils {

/// True with that chance: always from 1 up, and never below 0.
inline bool RandomBool(float successRate) {
    return Engine::Random().Value() <= successRate;
}

}  // namespace Dravix::Shell::RandomUtils
