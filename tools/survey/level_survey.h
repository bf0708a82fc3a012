#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "driver/stored_shots.h"

namespace Holmira {

class Golfer;

/// By which rules a level is played.
enum class Rules {
    Own,   ///< Those of its mode.
    Bare,  ///< Those of Classic, with its boosters taken away and its stars hidden: the plain way to the cup.
};

struct SurveyOptions {
    int jobs = 1;  ///< Copies of the game that play at once.
    std::filesystem::path mapFolder;
    Rules rules = Rules::Own;
};

struct LevelSurvey {
    std::string report;             ///< One line of JSON: see docs/tools.md.
    std::vector<StoredShot> shots;  ///< Empty unless every hole can be won.
};

/// Starts the game on the level, finds its best shots and draws its map into the map folder. The golfer must have no
/// data folder. Throws when the level cannot be played, or logs an error. By bare rules, it also plays the wins
/// again by the level's own, and the survey keeps no shots.
LevelSurvey SurveyLevel(Golfer& golfer, const std::string& level, const SurveyOptions& options);

/// Starts the game on the level and plays one shot. Gives the ball's path, a line for every few frames, and the end.
std::string TraceShot(Golfer& golfer, const std::string& level, const StoredShot& shot, Rules rules = Rules::Own);

}  // namespace Holmira
