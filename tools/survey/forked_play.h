#pragma once

#include <vector>

#include "survey/shot.h"

namespace Holmira {

class Golfer;

/// Plays each shot in a forked copy of the game, `jobs` at a time, so that all start from the very same state and
/// this process's own game does not move. The run must keep nothing on disk. Throws when a copy crashes.
std::vector<PlayedShot> PlayForked(Golfer& golfer, const std::vector<Shot>& shots, int jobs);

}  // namespace Holmira
