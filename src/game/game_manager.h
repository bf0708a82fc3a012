#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Game {

/// Starts the game scene, and turns a win and a continue into the flow's triggers.
class GameManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GameManager>& type);

    /// The local date of the last start, as month/day/year.
    static std::string LastLogInDate();
    static void SetLastLogInDate(std::string date);

    /// Until the scene has started, this tells of the runs before this one.
    static bool DidLoginToday();

    int targetFrameRate = 60;

private:
    void OnEnable() override;
    void OnStart() override;

    static void OnWinCurrentLevel();
    static void OnClickedTapToContinueEndGame();
};

}  // namespace Game
