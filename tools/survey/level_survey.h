#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "driver/stored_shots.h"

namespace Holmira {

class Golfer;

struct LevelSurvey {
    std::string report;             ///< One line of JSON: see docs/tools.md.
    std::vector<StoredShot> shots;  ///< Empty unless every hole can be won.
};

/// Starts the game on the level, finds its best shots and draws its map into `mapFolder`. The golfer must have no
/// data folder. Throws when the level cannot be played, or logs an error.
LevelSurvey SurveyLevel(Golfer& golfer, const std::string& level, int jobs, const std::filesystem::path& mapFolder);

/// Starts the game on the level and plays one shot. Gives the ball's path, a line for every few frames, and the end.
std::string TraceShot(Golfer& golfer, const std::string& level, const StoredShot& shot);

}  // namespace Holmira
