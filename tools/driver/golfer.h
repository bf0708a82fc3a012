#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "driver/driver.h"
#include "driver/stored_shots.h"
#include "game/modes/game_mode.h"

namespace Game {
class Ball;
}

namespace Holmira {

/// A driver that knows the game: it starts on a level, waits for its turn, and shoots.
class Golfer : public Driver {
public:
    /// No shot is followed for longer.
    static constexpr double kLongestShotSeconds = 15;

    Golfer();

    /// Like `Start`, but on that level, in its own mode or in `mode`: see `ChooseFirstLevel`.
    void StartOn(const std::string& level, std::optional<Game::GameMode> mode = {});

    /// The flow's state, as one of `GameStates` and by its name.
    int State() const;
    std::string StateName() const;
    std::string Level() const;
    Game::Ball& Ball() const;

    /// The frames since the current level was loaded.
    int LevelAge() const;

    /// At once, a finger goes down on the course, moves by that many pixels (y up) and lifts.
    void Shoot(Engine::Vector2 drag);

    /// Waits until a touch would be accepted and the camera and the ball are at rest. Throws when that never comes.
    void WaitUntilReady();

    /// Waits until it is ready and the moment has come, and then shoots the level's stored shot of that number, as
    /// the same share of this screen's height.
    void Solve(int shotNumber = 0);

    /// Runs frames until the ball is in a cup, has been reset or has come to rest, or until `giveUp` says so.
    void FollowShot(const std::function<bool()>& giveUp = [] { return false; });

private:
    void OnSceneLoaded();

    std::string _firstLevel;  ///< For the next start only, as is `_firstMode`.
    std::optional<Game::GameMode> _firstMode;
    std::uint64_t _levelLoadFrame = 0;
};

}  // namespace Holmira
