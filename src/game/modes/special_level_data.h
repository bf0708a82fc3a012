/*
 * Counters and flags for a single reward level, with a start time from which its length so far is
 * worked out.
 */
#pragma once

#include "engine/core/time.h"

namespace Game {

/// How one reward level has gone.
struct SpecialLevelData {
    int BallsLaunched = 0;
    int BallsMissed = 0;
    int BallsInHole = 0;
    bool EasyHoleWon = false;
    bool MediumHoleWon = false;
    bool HardHoleWon = false;
    int RewardedsWatched = 0;
    Engine::DateTime startDateTime;

    int SecondsSinceStart() const {
        // Whole seconds, the rest cut off: 61.9 gives 61.
        const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(Engine::Time::Now() - startDateTime);
        return static_cast<int>(elapsed.count());
    }
};

}  // namespace Game
