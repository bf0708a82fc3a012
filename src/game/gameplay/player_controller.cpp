/*
 * A touch runs through three stages here: finger-down stores the finger and, on the first accepted
 * touch after a load, starts the game; each update turns that finger's travel into `_currentAim`;
 * finger-up turns the aim into an impulse. `CanShoot` is asked at both ends, so a condition that
 * changes during a drag still stops the shot. Both ways of returning the ball to the start go
 * through `PlaceBall`. A win is held in `_pendingWin` and sent by a timer or by the next game's
 * first touch, whichever comes first.
 */
#include "game/gameplay/player_controller.h"

#include <algorithm>

#include "analytics/events/hyper_casual_game_events.h"
#include "engine/core/app.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "game/camera/camera_controller.h"
#include "game/game_events.h"
#include "game/game_flow_ids.h"
#include "game/gameplay/aim_indicator.h"
#include "game/gameplay/ball.h"
#include "game/levels/level_controller.h"
#include "game/levels/level_manager.h"
#include "game/modes/game_mode_controller.h"
#include "game/modes/game_mode_manager.h"
#include "game/skins/sub_shop_controller.h"
#include "gameflow/game_flow.h"
#include "shell/core/runtime/sequence.h"

namespace Game {

using namespace Engine;

namespace HyperCasualGameEvents = Dravix::Analytics::HyperCasualGameEvents;

namespace {

constexpr float kPixelsPerDragUnit = 112;  ///< Of the reference screen's height.
constexpr float kShortestShot = 0.1f;      ///< Of the aim, in world units.
constexpr double kWinReportDelay = 1.5;    ///< Seconds.

}  // namespace

void PlayerController::Describe(TypeBuilder<PlayerController>& type) {
    type.Field("ball", &PlayerController::ball)
        .Field("aimIndicator", &PlayerController::aimIndicator)
        .Field("ballForceCurve", &PlayerController::ballForceCurve)
        .Field("aimIndicatorMaxLength", &PlayerController::aimIndicatorMaxLength)
        .Field("aimSensitivity", &PlayerController::aimSensitivity)
        .Field("aimMinThreshold", &PlayerController::aimMinThreshold)
        .Field("aimXMultiplier", &PlayerController::aimXMultiplier)
        .Field("BallResetCount", &PlayerController::BallResetCount)
        .Field("BallFallCount", &PlayerController::BallFallCount)
        .Field("_currentAim", &PlayerController::_currentAim, Access::NonPublic)
        .Field("_didFirstInput", &PlayerController::_didFirstInput, Access::NonPublic)
        .Method("InGame", &PlayerController::InGame)
        .Method("ResetBall", &PlayerController::ResetBall)
        .Method("InitializeBall", &PlayerController::InitializeBall)
        .Method("HideBall", &PlayerController::HideBall);
}

// Only a win clears the flag, so it stays true when another level is loaded without one. Without
// an instance the answer is false.
bool PlayerController::InGame() {
    const Ref<PlayerController> player = Instance();
    return player && player->_inGame;
}

bool PlayerController::CanShoot() const {
    const Ref<GameModeController> mode = GameModeManager::Instance()->GetCurrentGameModeController();
    // The win screen keeps fingers off the course only once it has faded in.
    const bool hasWon = _didFirstInput && !_inGame;
    // `hasWon` needs both flags: before a level's first touch `_inGame` may be false as well, and
    // that touch must be let through. `OnLoadedLevel` clears `_didFirstInput`, which ends the lock
    // after a win.
    return !hasWon && !ball->IsTraveling && !LevelManager::InTransition() && mode->HasBallToPlay() &&
           !SubShopController::Instance()->IsOpen() && !GameModeManager::Instance()->IsMenuOpen();
}

void PlayerController::ResetBall() {
    ball->trailParticleSystem->Stop();
    PlaceBall(LevelManager::CurrentLevel()->BallStartPosition());
    ball->GetTransform().SetRotation({});
    ball->Appear();
    ball->trailParticleSystem->Play();
    // A fall raises this count as well as its own, because it comes through here. Resets before a
    // level's first touch drop out when `StartLevel` sets both counts to zero.
    ++BallResetCount;
}

// Serves loads without a slide. Unlike `ResetBall` it neither calls `Appear` nor counts as a
// reset.
void PlayerController::InitializeBall() {
    PlaceBall(LevelManager::CurrentLevel()->BallStartPosition());
    // A slide that this load has cut short may have left the ball hidden.
    ball->SetVisible(true);
    ball->trailParticleSystem->Play();
}

// The ball is moved 50 units below the origin and halted as well as made invisible, so it does not
// linger on the course unseen.
void PlayerController::HideBall() {
    PlaceBall({0, -50, 0});
    ball->SetVisible(false);
    ball->trailParticleSystem->StopAndClear();
}

void PlayerController::OnEnable() {
    GameEvents& events = GameEvents::Get();
    Listen(Touch::FingerDown(), &PlayerController::OnFingerDown);
    Listen(Touch::FingerUp(), &PlayerController::OnFingerUp);
    Listen(events.OnBallEnteredLoseTrigger, &PlayerController::OnBallEnteredLoseTrigger);
    Listen(events.OnWinCurrentLevel, &PlayerController::OnWinCurrentLevel);
    Listen(events.OnClickedResetButton, &PlayerController::OnClickedResetButton);
    Listen(events.OnClickedTapToContinueEndGame, &PlayerController::HideBall);
    Listen(events.OnLoadedLevel, &PlayerController::OnLoadedLevel);
    // After a slide the ball is placed only once the level has arrived, since its start position
    // moves with it. A load without a slide places the ball in `OnLoadedLevel`.
    Listen(events.OnLoadedLevelFinishedTransition, &PlayerController::ResetBallInNextFrame);
}

void PlayerController::OnStart() {
    aimIndicator->MaxLength = aimIndicatorMaxLength;
}

void PlayerController::OnUpdate() {
    // Clearing the aim while no finger is held means that a new touch starts from zero, and a tap
    // without a drag stays below `kShortestShot`.
    if (!_aimFinger) {
        aimIndicator->Hide();
        _currentAim = {};
        return;
    }
    // Small movements, such as those of a finger about to lift, keep the last aim, so the shot
    // goes where the indicator pointed.
    if (glm::length(_aimFinger->scaledDelta) < aimMinThreshold) return;

    // The same share of the screen aims the same, on a small window as on a large or dense one.
    const float toReference = kReferenceScreenHeight / static_cast<float>(std::max(App::ScreenSize().y, 1));
    // On a screen 1920 pixels high, a vertical drag of 448 pixels becomes 224 reference pixels, or
    // 2 drag units, and a sensitivity of 5 makes that 10 units of aim. The same drag sideways
    // gives 5 with an `aimXMultiplier` of 0.5.
    const Vector2 travel = (_aimFinger->position - _aimFinger->startPosition) * toReference;
    const Vector2 drag = travel / kPixelsPerDragUnit * aimSensitivity;
    const Vector3 view = CameraController::MainCamera()->GetTransform().Forward();
    // The camera's view is flattened onto the ground and its angle from world forward turns the
    // aim, so a drag keeps its meaning on screen however the camera faces. The minus signs below
    // send the ball against the drag.
    const float heading = SignedAngle(kForward, {view.x, 0, view.z}, kUp);
    const Vector3 aim = AngleAxis(heading, kUp) * Vector3{-drag.x * aimXMultiplier, 0, -drag.y};

    // The length is capped and the direction kept. With a maximum of 10, an aim of 4 units gives a
    // force of 0.4 and stays 4 long, while one of 15 gives 1 and is cut to 10.
    _currentAimForce01 = Clamp01(glm::length(aim) / aimIndicatorMaxLength);
    _currentAim = Normalized(aim) * _currentAimForce01 * aimIndicatorMaxLength;
    const Vector3 start = ball->GetTransform().Position();
    aimIndicator->AimUpdate(start, start + _currentAim, _currentAimForce01);
}

void PlayerController::OnFingerDown(const Finger& finger) {
    if (finger.overUi || !CanShoot()) return;
    GameEvents::Get().OnStartAiming.Raise();
    // The exchange lets `StartLevel` run once per load; later touches only aim.
    if (!std::exchange(_didFirstInput, true)) StartLevel();
    _aimFinger = &finger;
}

void PlayerController::OnFingerUp(const Finger& finger) {
    // The finger is let go before the checks, so a refused shot also ends the aim, and the next
    // update hides the indicator.
    _aimFinger = nullptr;
    if (finger.cancelled || finger.overUi || !CanShoot() || glm::length(_currentAim) < kShortestShot) return;
    ball->IsTraveling = true;
    // The aim's length counts twice: as a factor and as the place where the curve is read. An aim
    // of 4 out of 10 reads the curve at 0.4; if that yields 2, the impulse is 8.
    ball->AddForce(_currentAim * ballForceCurve.Evaluate(_currentAimForce01), ForceMode::Impulse);
    GameEvents::Get().OnLaunchedBall.Raise();
}

void PlayerController::OnLoadedLevel(const Ref<LevelController>& /*level*/, bool immediate) {
    _didFirstInput = false;
    if (immediate) InitializeBall();
}

void PlayerController::OnBallEnteredLoseTrigger() {
    ++BallFallCount;
    ResetBall();
}

void PlayerController::OnClickedResetButton() {
    // The ball stops at once: were it still under way, it could drop into the cup before it is put back.
    ball->IsTraveling = false;
    ball->StopPhysics();
    ResetBallInNextFrame();
}

void PlayerController::OnWinCurrentLevel(bool customAnalytics) {
    // The exchange comes first, so a win with custom analytics also ends the game and merely skips
    // this report. A second win event for the same game finds the flag cleared and does nothing.
    if (!std::exchange(_inGame, false) || customAnalytics) return;
    _pendingWin = {{"ResetCount", BallResetCount},
                   {"FallCount", BallFallCount},
                   {"LevelTemplateName", LevelManager::CurrentLevelTemplateName()},
                   {"GameMode", NameOf(GameModeManager::CurrentGameMode())}};
    _winReport = StartRoutine(ReportWinSoon());
}

void PlayerController::StartLevel() {
    _inGame = true;
    BallResetCount = BallFallCount = 0;
    Dravix::GameFlow::GameFlow::Instance()->SetTrigger(GameFlowParameters::Start);

    // A win counts for the game that was started last, so it has to go out first.
    _winReport.Stop();
    // Sends nothing if the timer got there first.
    ReportPendingWin();
    const char* suffix = GameModeManager::Instance()->IsPlayingRewardLevel() ? "_Special" : "";
    HyperCasualGameEvents::StartGame(NameOf(GameModeManager::CurrentGameMode()) + suffix,
                                     LevelManager::GlobalLevelIndex());
}

Routine PlayerController::ReportWinSoon() {
    co_await Seconds(kWinReportDelay);
    ReportPendingWin();
}

void PlayerController::ReportPendingWin() {
    if (!_pendingWin) return;
    Log::Info("Regular end game analytics event");
    // Emptying `_pendingWin` while sending it is what keeps the timer and `StartLevel` from
    // reporting the same win twice.
    HyperCasualGameEvents::EndGameSuccess(1, *std::exchange(_pendingWin, std::nullopt));
}

void PlayerController::ResetBallInNextFrame() {
    // The action runs a frame later, when the controller may be gone, hence the check of `self`.
    const auto reset = [self = Ref(this)] {
        if (self) self->ResetBall();
    };
    Dravix::Shell::Sequence::Create().AddFrameDelay(1).AddAction(reset).Run();
}

void PlayerController::PlaceBall(Vector3 position) {
    ball->IsTraveling = false;
    ball->StopPhysics();
    ball->ResetLayer();
    ball->GetTransform().SetPosition(position);
    // Cleared after the move, since the jump itself would otherwise draw a streak from the old
    // place to the new one.
    ball->trailRenderer->Clear();
}

}  // namespace Game
