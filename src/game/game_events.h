#pragma once

#include "engine/animation/curve.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/per_run.h"
#include "engine/core/ref.h"
#include "game/modes/game_mode.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Game {

class HoleController;
class LevelController;

/// The game's hub: components announce here what has happened, and never call their listeners.
struct GameEvents {
    using BoolEvent = Engine::Event<bool>;
    using IntEvent = Engine::Event<int>;
    using Vector3Event = Engine::Event<Engine::Vector3>;
    using HoleEvent = Engine::Event<Engine::Ref<HoleController>>;
    using LevelControllerEvent = Engine::Event<Engine::Ref<LevelController>>;
    using LoadedLevelEvent = Engine::Event<Engine::Ref<LevelController>, bool>;
    using CameraEvent = Engine::Event<Engine::Ref<Engine::Camera>, float, Engine::Curve>;
    using GameModeEvent = Engine::Event<GameMode>;

    static GameEvents& Get() { return Engine::PerRun<GameEvents>(); }

    // A shot.
    Engine::Event<> OnStartAiming;
    Engine::Event<> OnLaunchedBall;
    Engine::Event<> OnClickedResetButton;
    Engine::Event<> OnBallEnteredCollectibleTrigger;
    Vector3Event OnCollectibleCollected;    ///< Where the star was, once it has shrunk away.
    Vector3Event OnBallEnteredLoseTrigger;  ///< Where the ball is.
    HoleEvent OnBallEnteredHole;
    CameraEvent OnTriggerCameraPosition;  ///< The anchor, and the seconds and the ease of the move.

    // From one level to the next.
    BoolEvent OnWinCurrentLevel;  ///< True: the mode reports the win to analytics itself.
    Engine::Event<> OnClickedNextAfterColorBatch;
    Engine::Event<> OnClickedTapToContinueEndGame;
    LoadedLevelEvent OnLoadedLevel;  ///< True: it stands in place at once, with no slide.
    LevelControllerEvent OnLoadedLevelFinishedTransition;

    // Reward levels.
    Engine::Event<> OnClickedGetMoreBalls;
    Engine::Event<> OnClickedSpecialLevelNoThanks;
    BoolEvent OnExitSpecialLevel;  ///< True: every hole was hit.

    // Modes.
    GameModeEvent OnGameModeChanged;
    GameModeEvent OnGameModeUnlocked;
    Engine::Event<> OnOpenGameModeView;
    Engine::Event<> OnCloseGameModeView;

    // Coins and skins.
    IntEvent OnCoinAmountChanged;  ///< The new balance.
    Engine::Event<> OnSkinUnlocked;
    Engine::Event<> OnOpenShop;
    Engine::Event<> OnCloseShop;
    Engine::Event<> FreeSkinOnShowPopup;
    Engine::Event<> FreeSkinOnClickedNoThanks;
    Engine::Event<> FreeSkinOnTapToContinue;
};

}  // namespace Game
