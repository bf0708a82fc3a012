/*
 * Passes the game-wide launch, hole, reset and fall events to the mode that is being played, and
 * keeps the progress of a mode in the stored preferences. The controllers of several modes can
 * listen at once, since each handler first checks that its own mode is current. Keys begin with
 * the mode's name, which keeps the indices, unlock flags and played marks of the modes apart. The
 * stored level index decides what is loaded: the fixed list in order, then draws from the easy and
 * hard pools.
 */
#include "game/modes/game_mode_controller.h"

#include <numeric>

#include "analytics/events/hyper_casual_game_events.h"
#include "engine/reflect/type_builder.h"
#include "game/camera/camera_controller.h"
#include "game/extension_methods.h"
#include "game/game_events.h"
#include "game/gameplay/hole_controller.h"
#include "game/gameplay/player_controller.h"
#include "game/levels/level_controller.h"
#include "game/levels/level_manager.h"
#include "game/modes/game_mode_manager.h"
#include "game/ui/world_level_counter.h"
#include "shell/core/utilities/stored_count.h"

namespace Game {

using namespace Engine;

using Dravix::Analytics::HyperCasualGameEvents::EndGameFailed;

void GameModeController::Describe(TypeBuilder<GameModeController>& type) {
    type.Field("levelTemplates", &GameModeController::levelTemplates)
        .Field("easyLevelTemplates", &GameModeController::easyLevelTemplates)
        .Field("hardLevelTemplates", &GameModeController::hardLevelTemplates)
        .Property("Unlocked", &GameModeController::Unlocked, &GameModeController::SetUnlocked)
        .Property("LevelIndex", &GameModeController::LevelIndex, &GameModeController::SetLevelIndex)
        .Property("LevelCount", &GameModeController::LevelCount)
        .Method("IncrementIndex", &GameModeController::IncrementIndex);
}

// Anything but a stored 1 reads as locked.
bool GameModeController::Unlocked() const {
    return Preferences::GetInt(Key("Unlocked")) == 1;
}

void GameModeController::SetUnlocked(bool unlocked) {
    Preferences::SetInt(Key("Unlocked"), unlocked ? 1 : 0);
}

std::string GameModeController::LevelIndexKey() const {
    return Key("LevelIndex");
}

int GameModeController::LevelIndex() const {
    return Dravix::Shell::StoredCount(LevelIndexKey());
}

// Negative input is stored as 0, since `GetLevelTemplate` uses the index to reach into the list.
void GameModeController::SetLevelIndex(int index) {
    Preferences::SetInt(LevelIndexKey(), std::max(index, 0));
}

LevelTemplate GameModeController::GetLevelTemplate() {
    // With 10 templates, indices 0 to 9 take them in order, and 10 is the first drawn level.
    if (!IsProceduralLevel()) return levelTemplates[LevelIndex()];
    // When either pool is empty, the fixed list is drawn from instead, and no played marks are
    // kept for it.
    if (easyLevelTemplates.empty() || hardLevelTemplates.empty())
        return ExtensionMethods::RandomElement(levelTemplates);
    // Every fourth level is hard: index 11 gives 12 % 4 == 0, while 12, 13 and 14 are easy. The
    // pools have separate marks, such as "Booster_Hard_3".
    return IsIndexHardLevel() ? DrawUnplayed(hardLevelTemplates, Key("Hard"))
                              : DrawUnplayed(easyLevelTemplates, Key("Easy"));
}

void GameModeController::InitializeLevel(LevelController& level) {
    level.AssignReferences();
    level.DisableCameras();
    level.DisableCollectibles();
    level.PrepareHoles();
    for (const auto& hole : level.Holes) hole->InitializeDefault();
    level.worldLevelCounter->SetNumber(LevelIndex() + 1);
    level.worldLevelCounter->SetMode(WorldLevelCounter::Mode::Number);
}

// An override has to call this one, or none of the four `DoOn...` hooks will run for its mode.
void GameModeController::OnEnable() {
    GameEvents& events = GameEvents::Get();
    Listen(events.OnLaunchedBall, &GameModeController::OnLaunchedBall);
    Listen(events.OnBallEnteredHole, &GameModeController::OnBallEnteredHole);
    Listen(events.OnClickedResetButton, &GameModeController::OnClickedResetButton);
    Listen(events.OnBallEnteredLoseTrigger, &GameModeController::OnBallEnteredLoseTrigger);
}

LevelTemplate GameModeController::DrawUnplayed(const std::vector<LevelTemplate>& levels, const std::string& keyPrefix) {
    // An empty list would count as fully played below and leave nothing to pick from.
    if (levels.empty()) return LevelTemplate();
    const auto playedKey = [&keyPrefix](std::size_t index) { return keyPrefix + "_" + std::to_string(index); };

    std::vector<std::size_t> candidates(levels.size());
    std::iota(candidates.begin(), candidates.end(), 0);
    const auto isPlayed = [&](std::size_t index) { return Preferences::GetInt(playedKey(index)) != 0; };
    // Once all are marked, the marks are wiped and a new round begins; otherwise the erasing below
    // would leave no candidate. The last level of one round may thus be the first of the next.
    if (std::all_of(candidates.begin(), candidates.end(), isPlayed)) {
        for (const std::size_t index : candidates) Preferences::SetInt(playedKey(index), 0);
    }
    // The marks are read again here, so a wipe just above keeps the whole list in play.
    std::erase_if(candidates, isPlayed);

    const std::size_t picked = ExtensionMethods::RandomElement(candidates);
    // Marked when drawn, not when won, so a draw that is thrown away still uses up its level.
    // Marks go by place, so reordering the list moves them to other levels.
    Preferences::SetInt(playedKey(picked), 1);
    return levels[picked];
}

void GameModeController::ReturnToStart() {
    PlayerController::Instance()->ResetBall();
    CameraController::Instance()->TransitionToStartCamera();
}

// Reads the stored mode at each event, so a change of mode takes effect without listening anew.
bool GameModeController::IsCurrent() const {
    return GameModeManager::CurrentGameMode() == GetGameMode();
}

std::string GameModeController::Key(const std::string& suffix) const {
    return NameOf(GetGameMode()) + "_" + suffix;
}

void GameModeController::OnLaunchedBall() {
    if (IsCurrent()) DoOnLaunchedBall();
}

void GameModeController::OnBallEnteredHole(const Ref<HoleController>& hole) {
    if (!IsCurrent()) return;
    // The hook judges the hole, and the win is announced after it has returned. A level must be
    // current here, as it is dereferenced.
    const HoleOutcome outcome = DoOnBallEnteredHole(*LevelManager::CurrentLevel(), hole);
    if (outcome.winLevel) GameEvents::Get().OnWinCurrentLevel.Raise(outcome.customAnalytics);
}

void GameModeController::OnClickedResetButton() {
    if (!IsCurrent()) return;
    // Reported after the check, so one reset counts once and not once per mode, and before the
    // hook acts on it.
    EndGameFailed("ResetButton", 0);
    DoOnClickedResetButton();
}

void GameModeController::OnBallEnteredLoseTrigger() {
    if (!IsCurrent()) return;
    EndGameFailed("Fall", 0);
    DoOnBallEnteredLoseTrigger();
}

void BoosterGameModeController::Describe(TypeBuilder<BoosterGameModeController>& type) {
    type.Base<GameModeController>();
}

}  // namespace Game
