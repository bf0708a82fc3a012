#pragma once

#include <optional>

#include "analytics/event_parameters.h"
#include "engine/animation/curve.h"
#include "engine/input/touch.h"
#include "game/scene_singleton.h"

namespace Game {

class AimIndicator;
class Ball;
class LevelController;

/// Turns a drag into a shot, like a slingshot, and puts the ball back at the start.
class PlayerController final : public SceneSingleton<PlayerController> {
public:
    static void Describe(Engine::TypeBuilder<PlayerController>& type);

    /// A drag counts as its share of the screen's height: so many pixels of a screen this high.
    static constexpr float kReferenceScreenHeight = 960;

    /// From the first accepted touch of a level until a win.
    static bool InGame();

    Engine::Ref<Ball> ball;
    Engine::Ref<AimIndicator> aimIndicator;
    Engine::Curve ballForceCurve;      ///< The impulse for each unit of aim, over the aim's strength from 0 to 1.
    float aimIndicatorMaxLength = 10;  ///< The longest aim, in world units.
    float aimSensitivity = 5;          ///< Units of aim for each 112 pixels of drag on the reference screen.
    float aimMinThreshold = 1;         ///< A finger that moves less than this in a frame leaves the aim as it is.
    float aimXMultiplier = 0.5f;       ///< How much a sideways drag counts, against one up or down.

    /// Both count from the first touch of the level.
    int BallResetCount = 0;
    int BallFallCount = 0;

    /// Whether a finger on the course could aim and shoot now.
    bool CanShoot() const;

    /// Lets the ball appear at the start.
    void ResetBall();
    /// Stands the ball at the start at once, whatever it was doing.
    void InitializeBall();
    void HideBall();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnFingerDown(const Engine::Finger& finger);
    void OnFingerUp(const Engine::Finger& finger);
    void OnLoadedLevel(const Engine::Ref<LevelController>& level, bool immediate);
    void OnBallEnteredLoseTrigger();
    void OnClickedResetButton();
    void OnWinCurrentLevel(bool customAnalytics);

    void StartLevel();
    Engine::Routine ReportWinSoon();
    void ReportPendingWin();
    void ResetBallInNextFrame();
    /// Stops the ball and moves it with no streak behind it.
    void PlaceBall(Engine::Vector3 position);

    Engine::Ref<const Engine::Finger> _aimFinger;
    Engine::Vector3 _currentAim;
    float _currentAimForce01 = 0;
    bool _didFirstInput = false;
    bool _inGame = false;
    /// Taken at the win: by the time that it is reported, the next level may have been loaded.
    std::optional<Dravix::Analytics::EventParameters> _pendingWin;
    Engine::RoutineHandle _winReport;
};

}  // namespace Game
