#pragma once

#include "engine/core/enum_names.h"

namespace Game {

/// The names are stored, and are part of the keys of each mode's progress.
enum class GameMode { Classic, CatchTheStar, Booster };

inline Engine::EnumNames<GameMode> NamesOf(GameMode) {
    return {"Classic", "CatchTheStar", "Booster"};
}

}  // namespace Game
