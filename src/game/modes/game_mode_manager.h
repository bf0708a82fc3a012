#pragma once

#include <vector>

#include "game/modes/game_mode.h"
#include "game/scene_singleton.h"

namespace Game {

class ClassicGameModeController;
class GameModeController;
class GameModeSelectionCanvas;

/// Holds the modes' controllers, which lie below its object, and knows which mode is played and which are unlocked.
/// It stands before the `LevelManager` in the scene, so that an unlock sees the index of the level just won.
class GameModeManager final : public SceneSingleton<GameModeManager> {
public:
    static void Describe(Engine::TypeBuilder<GameModeManager>& type);

    /// Classic, unless another mode's name is stored.
    static GameMode CurrentGameMode();
    /// Stores and announces a real change.
    static void SetCurrentGameMode(GameMode mode);

    Engine::Ref<GameModeSelectionCanvas> gameModeSelectionCanvas;
    int unlockCatchTheStarLevel = 5;  ///< A Classic level index, as is the next.
    int unlockBoosterLevel = 10;

    /// Null when the mode has none.
    Engine::Ref<GameModeController> GetGameModeController(GameMode mode) const;
    Engine::Ref<GameModeController> GetCurrentGameModeController() const;
    Engine::Ref<ClassicGameModeController> Classic() const;

    /// Whether the level on screen is one of Classic's reward levels.
    bool IsPlayingRewardLevel() const;

    void IncrementCurrentModeLevelIndex() const;
    void UnlockCatchTheStarGameMode() const { Unlock(GameMode::CatchTheStar); }
    void UnlockBoosterGameMode() const { Unlock(GameMode::Booster); }

    /// The mode tiles. From the opening on, while they fade in, no finger reaches the course.
    void OpenMenu();
    void CloseMenu();
    bool IsMenuOpen() const { return _isMenuOpen; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;

    void OnClickedTapToContinueEndGame() const;
    void Unlock(GameMode mode) const;

    std::vector<Engine::Ref<GameModeController>> _gameModes;
    bool _isMenuOpen = false;
};

}  // namespace Game
