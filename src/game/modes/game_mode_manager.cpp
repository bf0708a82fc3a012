/*
 * Collects the mode controllers below its object on waking and finds them by mode when asked. The
 * mode being played is not kept in memory but read from the preferences by name, so a static call
 * can answer without an instance. When the player taps on after a Classic level, the index is
 * compared with two thresholds, and modes that have been reached are unlocked and announced. A
 * Classic controller has to lie below the object, as waking already uses it.
 */
#include "game/modes/game_mode_manager.h"

#include "engine/reflect/type_builder.h"
#include "engine/storage/preferences.h"
#include "game/game_events.h"
#include "game/modes/classic_game_mode_controller.h"
#include "game/ui/game_mode_selection_canvas.h"

namespace Game {

using namespace Engine;

void GameModeManager::Describe(TypeBuilder<GameModeManager>& type) {
    type.Field("gameModeSelectionCanvas", &GameModeManager::gameModeSelectionCanvas)
        .Field("unlockCatchTheStarLevel", &GameModeManager::unlockCatchTheStarLevel)
        .Field("unlockBoosterLevel", &GameModeManager::unlockBoosterLevel)
        .Method("UnlockCatchTheStarGameMode", &GameModeManager::UnlockCatchTheStarGameMode)
        .Method("UnlockBoosterGameMode", &GameModeManager::UnlockBoosterGameMode)
        .Method("OpenMenu", &GameModeManager::OpenMenu)
        .Method("CloseMenu", &GameModeManager::CloseMenu);
}

GameMode GameModeManager::CurrentGameMode() {
    return ParseEnum<GameMode>(Preferences::GetString("CurrentGameMode")).value_or(GameMode::Classic);
}

void GameModeManager::SetCurrentGameMode(GameMode mode) {
    // Choosing the mode that is already played raises no event. For a real change the name is
    // stored first, so that listeners who ask for the current mode get the new one.
    if (mode == CurrentGameMode()) return;
    Preferences::SetString("CurrentGameMode", NameOf(mode));
    GameEvents::Get().OnGameModeChanged.Raise(mode);
}

Ref<GameModeController> GameModeManager::GetGameModeController(GameMode mode) const {
    for (const auto& controller : _gameModes) {
        if (controller->GetGameMode() == mode) return controller;
    }
    return nullptr;
}

Ref<GameModeController> GameModeManager::GetCurrentGameModeController() const {
    return GetGameModeController(CurrentGameMode());
}

// The lookup yields the base type; the cast gives null if there is no such controller.
Ref<ClassicGameModeController> GameModeManager::Classic() const {
    return dynamic_cast<ClassicGameModeController*>(GetGameModeController(GameMode::Classic).Get());
}

bool GameModeManager::IsPlayingRewardLevel() const {
    return Classic()->IsPlayingRewardLevel();
}

void GameModeManager::IncrementCurrentModeLevelIndex() const {
    GetCurrentGameModeController()->IncrementIndex();
}

void GameModeManager::OpenMenu() {
    // Set before the canvas and the event, so listeners already find the menu open.
    _isMenuOpen = true;
    gameModeSelectionCanvas->Open();
    GameEvents::Get().OnOpenGameModeView.Raise();
}

void GameModeManager::CloseMenu() {
    _isMenuOpen = false;
    gameModeSelectionCanvas->Close();
    GameEvents::Get().OnCloseGameModeView.Raise();
}

void GameModeManager::OnWake() {
    SceneSingleton::OnWake();
    // A second manager has had its object destroyed by the base class, and must not go on to touch
    // the stored progress.
    if (IsDestroyed()) return;
    const auto controllers = Owner().GetComponentsInChildren<GameModeController>();
    _gameModes.assign(controllers.begin(), controllers.end());
    // Set directly and not through `Unlock`, so that no unlock is announced for Classic.
    Classic()->SetUnlocked(true);

    // Versions from before the modes kept one index.
    if (const int oldIndex = Preferences::GetInt("LevelIndex", -1); oldIndex != -1) {
        // Needs the controllers collected above. An old index of 12 becomes Classic's 12, and the
        // -1 written back keeps later starts from overwriting newer progress with it.
        Classic()->SetLevelIndex(oldIndex);
        Preferences::SetInt("LevelIndex", -1);
    }
}

void GameModeManager::OnEnable() {
    Listen(GameEvents::Get().OnClickedTapToContinueEndGame, &GameModeManager::OnClickedTapToContinueEndGame);
}

void GameModeManager::OnStart() {
    gameModeSelectionCanvas->Initialize();
    gameModeSelectionCanvas->CloseImmediate();
}

void GameModeManager::OnClickedTapToContinueEndGame() const {
    if (CurrentGameMode() != GameMode::Classic) return;
    // With the defaults, index 5 unlocks the first mode and 10 the second. An index that jumps
    // past both, say to 12, unlocks both at one tap.
    if (Classic()->LevelIndex() >= unlockCatchTheStarLevel) UnlockCatchTheStarGameMode();
    if (Classic()->LevelIndex() >= unlockBoosterLevel) UnlockBoosterGameMode();
}

void GameModeManager::Unlock(GameMode mode) const {
    const Ref<GameModeController> controller = GetGameModeController(mode);
    // The thresholds stay passed from then on, so this check keeps later taps from announcing the
    // unlock again. A mode without a controller is skipped.
    if (!controller || controller->Unlocked()) return;
    controller->SetUnlocked(true);
    GameEvents::Get().OnGameModeUnlocked.Raise(mode);
}

}  // namespace Game
