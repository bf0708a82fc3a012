#pragma once

#include <functional>

#include "survey/shot.h"

namespace Holmira {

class Golfer;

/// Shoots now, and follows the ball until the shot is decided. `onFrame` is told the seconds since the shot and
/// where the ball is. The run is good for no second shot.
ShotResult WatchShot(Golfer& golfer, Engine::Vector2Int drag,
                     const std::function<void(float, Engine::Vector3)>& onFrame = {});

}  // namespace Holmira
