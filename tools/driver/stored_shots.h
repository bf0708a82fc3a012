#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Holmira {

/// A drag that wins a level, or one hole of a reward level.
struct StoredShot {
    Engine::Vector2Int drag;  ///< Pixels of a screen 960 high, y up.

    /// On a course that moves, the finger goes down `at` + n x `period` seconds after the level was loaded.
    /// The period is 0 where any moment will do.
    double at = 0;
    double period = 0;

    bool operator==(const StoredShot&) const = default;
};

using ShotsByLevel = std::map<std::string, std::vector<StoredShot>>;

/// tests/data/winning_shots.json.
std::filesystem::path StoredShotsFile();

/// Both throw when the file cannot be used. It has one line for each level, sorted, so that it merges well.
ShotsByLevel ReadStoredShots(const std::filesystem::path& file = StoredShotsFile());
void WriteStoredShots(const ShotsByLevel& levels, const std::filesystem::path& file = StoredShotsFile());

}  // namespace Holmira
