/*
 * Activates the level's stars when it is prepared, after a fall and after a reset, so that each of
 * these begins a new attempt at collecting them. When the ball reaches a hole, the first collected
 * star found decides the win.
 */
#include "game/modes/catch_the_star_game_mode_controller.h"

#include "engine/reflect/type_builder.h"
#include "game/gameplay/collectible.h"
#include "game/levels/level_controller.h"
#include "game/levels/level_manager.h"

namespace Game {

using namespace Engine;

namespace {

void ActivateStars(const LevelController& level) {
    for (const auto& star : level.Collectibles) star->Activate();
}

}  // namespace

void CatchTheStarGameModeController::Describe(TypeBuilder<CatchTheStarGameModeController>& type) {
    type.Base<GameModeController>();
}

void CatchTheStarGameModeController::InitializeLevel(LevelController& level) {
    GameModeController::InitializeLevel(level);
    ActivateStars(level);
}

void CatchTheStarGameModeController::DoOnClickedResetButton() {
    ActivateStars(*LevelManager::CurrentLevel());
}

void CatchTheStarGameModeController::DoOnBallEnteredLoseTrigger() {
    ActivateStars(*LevelManager::CurrentLevel());
}

GameModeController::HoleOutcome CatchTheStarGameModeController::DoOnBallEnteredHole(
    LevelController& level, const Ref<HoleController>& /*hole*/) {
    // One star is enough, however many there are; a level without stars cannot be won.
    for (const auto& star : level.Collectibles) {
        if (star->Collected) return {.winLevel = true};
    }
    // No star has been taken at this point, so the ball goes back without activating them again.
    ReturnToStart();
    return {};
}

}  // namespace Game
