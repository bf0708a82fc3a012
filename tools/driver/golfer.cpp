/*
 * Turns simple wishes, such as a level to start on or a stored shot to play, into frames and
 * finger drags on the running game. A start on a level leaves its name in a field, which the
 * scene-loaded callback takes and hands on before the first frame. That callback also hooks the
 * level's loading, and the frame noted there is the zero from which the moments of stored shots
 * are counted. Solving waits for a quiet game, then for the shot's moment, and then drags.
 */
#include "driver/golfer.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "driver/levels.h"
#include "engine/core/app.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/hit_test.h"
#include "game/camera/camera_controller.h"
#include "game/game_events.h"
#include "game/game_flow_ids.h"
#include "game/gameplay/ball.h"
#include "game/gameplay/player_controller.h"
#include "game/levels/level_manager.h"
#include "gameflow/game_flow.h"

namespace Holmira {
namespace {

using namespace Engine;
using namespace Game;

/// Some of the game's answers come a frame or two late, such as the ball's return after a slide.
constexpr int kQuietFramesBeforeAShot = 4;

constexpr float kRestingSpeed = 0.25f;
// A third of a second at 60 frames. A single slow frame proves nothing, as a ball is also slow for
// an instant where it turns back on a slope.
constexpr int kSlowFramesAtRest = 20;

Vector2 ScreenPoint(Vector2 share) {
    return glm::round(Vector2(App::ScreenSize()) * share);
}

/// A point from which the drag neither begins nor ends on the UI.
std::optional<Vector2> FindFreeStart(Vector2 drag) {
    // Twelve candidates, beginning at the middle, 0.6 of the way up. Both ends of the drag must be
    // clear of the UI, and the first that fits wins.
    for (const float y : {0.6f, 0.7f, 0.5f, 0.4f}) {
        for (const float x : {0.5f, 0.3f, 0.7f}) {
            const Vector2 start = ScreenPoint({x, y});
            if (!Ui::TopHit(start) && !Ui::TopHit(start + drag)) return start;
        }
    }
    return std::nullopt;
}

/// The first age of the level, in frames and not before `now`, at which the shot may be played.
int NextMoment(const StoredShot& shot, int now) {
    if (shot.period <= 0) return now;
    const double first = shot.at * Driver::kFramesPerSecond;
    const double period = shot.period * Driver::kFramesPerSecond;
    // The 0.4 keeps a moment that rounds up to `now`: with `first` at 59.7 and `now` at 60 the
    // result is 60, and not a whole period later. With `first` 60, a period of 120 and `now` 100,
    // one lap is added, which gives 180.
    const double laps = std::max(0.0, std::ceil((now - 0.4 - first) / period));
    return static_cast<int>(std::lround(first + laps * period));
}

}  // namespace

Golfer::Golfer() {
    onSceneLoaded.Add([this] { OnSceneLoaded(); });
}

void Golfer::StartOn(const std::string& level, std::optional<GameMode> mode) {
    // Both fields must be set before `Start`, because the scene is loaded, and they are used up,
    // inside that call.
    _firstLevel = level;
    _firstMode = mode;
    Start();
}

int Golfer::State() const {
    return Dravix::GameFlow::GameFlow::Instance()->CurrentState()->Id();
}

std::string Golfer::StateName() const {
    return Dravix::GameFlow::GameFlow::Instance()->CurrentState()->name;
}

std::string Golfer::Level() const {
    return LevelManager::CurrentLevelTemplateName();
}

Ball& Golfer::Ball() const {
    return *PlayerController::Instance()->ball;
}

int Golfer::LevelAge() const {
    return static_cast<int>(Time::Frame() - _levelLoadFrame);
}

void Golfer::Shoot(Vector2 drag) {
    // Where the UI covers everything, the finger lands on that, as a player's would.
    const Vector2 start = FindFreeStart(drag).value_or(ScreenPoint({0.5f, 0.6f}));
    Drag(start, start + drag);
}

void Golfer::WaitUntilReady() {
    int quietFrames = 0;
    Vector3 lastScale;
    const auto isReady = [&] {
        const Vector3 scale = Ball().GetTransform().LocalScale();
        // The exchange compares the ball's scale with that of the check before, so a ball that is
        // still growing or shrinking is not quiet. One unquiet frame sets the count back to 0.
        const bool quiet = std::exchange(lastScale, scale) == scale && State() != GameStates::EndWin &&
                           PlayerController::Instance()->CanShoot() && CameraController::Instance()->IsAtRest();
        quietFrames = quiet && FindFreeStart({}) ? quietFrames + 1 : 0;
        return quietFrames >= kQuietFramesBeforeAShot;
    };
    if (!WaitUntil(isReady, kLongestShotSeconds)) throw std::runtime_error("The game does not accept a shot");
}

void Golfer::Solve(int shotNumber) {
    WaitUntilReady();
    // A level without stored shots yields an empty list here, which the range check below then
    // refuses for whatever number.
    const std::vector<StoredShot> shots = ReadStoredShots()[Level()];
    if (shotNumber < 0 || shotNumber >= std::ssize(shots)) {
        throw std::out_of_range(fmt::format("Level {} has no stored shot {}", Level(), shotNumber));
    }
    const StoredShot& shot = shots[shotNumber];
    // Runs no frame at all when the shot has no period, since the next moment is then the present
    // age.
    RunFrames(NextMoment(shot, LevelAge()) - LevelAge());
    const float scale = static_cast<float>(App::ScreenSize().y) / PlayerController::kReferenceScreenHeight;
    Shoot(Vector2(shot.drag) * scale);
}

void Golfer::FollowShot(const std::function<bool()>& giveUp) {
    const Ref<Game::Ball> ball = &Ball();
    const Ref<RigidBody> body = &ball->Owner().RequireComponent<RigidBody>();
    int slowFrames = 0;
    const auto isOver = [&] {
        slowFrames = glm::length(body->Velocity()) < kRestingSpeed ? slowFrames + 1 : 0;
        return !ball->IsTraveling || giveUp() || slowFrames >= kSlowFramesAtRest;
    };
    // The result is dropped on purpose: running out of time ends the following just as the other
    // conditions do, without an exception.
    WaitUntil(isOver, kLongestShotSeconds);
}

void Golfer::OnSceneLoaded() {
    GameEvents::Get().OnLoadedLevel.Add([this] { _levelLoadFrame = Time::Frame(); });
    // The exchange empties both fields, so that a later plain `Start` goes on from the saved state
    // and is not sent to this level again.
    if (!_firstLevel.empty()) ChooseFirstLevel(std::exchange(_firstLevel, {}), std::exchange(_firstMode, {}));
}

}  // namespace Holmira
