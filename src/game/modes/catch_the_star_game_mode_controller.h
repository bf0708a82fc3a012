#pragma once

#include "game/modes/game_mode_controller.h"

namespace Game {

/// A hole wins only once a star has been collected. A miss brings the stars back.
class CatchTheStarGameModeController final : public GameModeController {
public:
    static void Describe(Engine::TypeBuilder<CatchTheStarGameModeController>& type);

    GameMode GetGameMode() const override { return GameMode::CatchTheStar; }
    void InitializeLevel(LevelController& level) override;

private:
    void DoOnClickedResetButton() override;
    void DoOnBallEnteredLoseTrigger() override;
    HoleOutcome DoOnBallEnteredHole(LevelController& level, const Engine::Ref<HoleController>& hole) override;
};

}  // namespace Game
