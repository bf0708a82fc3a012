#pragma once

#include <vector>

#include "engine/render/bitmap.h"
#include "survey/shot_search.h"

namespace Holmira {

/// The drags of a level, turned round so that they lie as they aim: no power at the bottom middle, one pixel for
/// each pixel of drag. Wins are green, blue and orange by their hole, escapes red, and the best shots black rings.
Engine::Bitmap DrawShotMap(const ShotSpace& space, const std::vector<PlayedShot>& played,
                           const std::vector<BestShot>& best);

}  // namespace Holmira
