#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace Holmira {

/// One try at a level.
struct Shot {
    Engine::Vector2Int drag;
    int frame = 0;  ///< The level's age when the finger goes down.
};

/// What became of a shot.
struct ShotResult {
    static constexpr int kMiss = -1;

    int hole = kMiss;      ///< Which hole of a reward level it won, and 0 for a win on any other level.
    bool strayed = false;  ///< Another hole pulled at it on the way, which will not happen once that is closed.
    bool escaped = false;  ///< It passed through something solid, or left the world without meeting the water.
    bool stayedInView = true;
    bool loggedError = false;
    float seconds = 0;
};

struct PlayedShot {
    Shot shot;
    ShotResult result;
};

/// Plays each shot on the untouched level, and gives the results in the same order.
using PlayShots = std::function<std::vector<PlayedShot>(const std::vector<Shot>&)>;

}  // namespace Holmira
