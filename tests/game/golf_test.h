#pragma once

#include <string>

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "game/gameplay/ball.h"
#include "game/gameplay/player_controller.h"
#include "game/levels/level_controller.h"
#include "game/levels/level_manager.h"
#include "game/modes/classic_game_mode_controller.h"
#include "game/modes/game_mode_manager.h"
#include "support/game/game_test.h"

namespace Game {

/// The whole game with no ads to get in the way, and with a course of its own that no level designer will change.
class GolfTest : public Testing::GameTest {
protected:
    // Drags on the plain course.
    static constexpr Engine::Vector2 kIntoTheCup{0, -150};
    static constexpr Engine::Vector2 kIntoTheWater{0, 150};
    static constexpr Engine::Vector2 kTooSoft{0, -20};

    GolfTest() { options.device.adFailures = 1; }

    /// Starts on a deck with no rails and a cup straight ahead. The name tells the mode, and `extras` are further
    /// children of the level.
    void StartOnPlainCourse(const std::string& name = "classic_plain", const std::string& extras = "") {
        WriteContent("levels/" + name + ".yaml", R"(
use: templates/level
children:
  - Deck: {outline: [[-8, 0], [8, 0], [8, 22], [-8, 22]], rails: false}
  - {use: templates/hole, at: [0, 0, 17]}
)" + extras);
        StartOn(name);
    }

    /// Shoots, and presses the reset button while the ball rolls.
    void ShootAndReset() {
        WaitUntilReady();
        Golfer::Shoot(kTooSoft);
        Tap("Reset");
        Wait(0.5);
    }

    void ChooseMode(std::string_view tile) {
        Tap("Modes");
        Tap(tile);
        Wait(0.5);
    }

    bool BallIsAtTheStart() const {
        const Engine::Vector3 start = LevelManager::CurrentLevel()->BallStartPosition();
        return !Ball().IsTraveling && glm::distance(Ball().GetTransform().Position(), start) < 0.01f;
    }

    static ClassicGameModeController& Classic() { return *GameModeManager::Instance()->Classic(); }

    /// The one active component of that type.
    template <class T>
    static T& The() {
        const std::vector<T*> found = Engine::Scenes::FindAll<T>();
        if (found.size() != 1) throw std::runtime_error("Found " + std::to_string(found.size()) + " and not one");
        return *found.front();
    }

    /// How many of the ball icons with a T are showing their ball.
    template <class T>
    static int BallsShown() {
        int shown = 0;
        for (const T* icon : Engine::Scenes::FindAll<T>()) {
            shown += icon->Owner().Children().at(0)->GetTransform().LocalScale().x > 0.5f;
        }
        return shown;
    }
};

}  // namespace Game
