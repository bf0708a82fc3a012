#pragma once

#include <functional>

#include "survey/shot.h"

namespace Holmira {

class Golfer;

/// What a frame of a shot showed.
struct ShotFrame {
    float seconds = 0;  ///< Since the shot.
    Engine::Vector3 ball;
    bool inView = true;
};

/// Shoots now, and follows the ball until the shot is decided, telling `onFrame` of every frame. The run is good
/// for no second shot.
ShotResult WatchShot(Golfer& golfer, Engine::Vector2Int drag,
                     const std::function<void(const ShotFrame&)>& onFrame = {});

}  // namespace Holmira
