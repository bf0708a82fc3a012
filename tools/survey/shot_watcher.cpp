#include "survey/shot_watcher.h"

#include <algorithm>
#include <set>

#include "driver/golfer.h"
#include "driver/levels.h"
#include "engine/core/app.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/camera/camera_controller.h"
#include "game/game_events.h"
#include "game/gameplay/ball.h"
#include "game/gameplay/ball_zones.h"
#include "game/gameplay/hole_controller.h"
#include "game/levels/level_controller.h"
#include "game/levels/level_manager.h"

namespace Holmira {
namespace {

using namespace Engine;
using namespace Game;

/// Far below any water.
constexpr float kBottomOfTheWorld = -60;

/// The ball's, and a little more, so that the line of sight to its middle stops short of the ball itself.
constexpr float kBallClearance = 0.55f;

/// Rides on the ball, and notes what happens to it.
class ShotWatcher final : public Component {
public:
    ShotResult Result(bool isRewardLevel) const {
        ShotResult result = _result;
        if (isRewardLevel && _cup) {
            const auto& holes = LevelManager::CurrentLevel()->Holes;
            result.hole = static_cast<int>(std::ranges::find(holes, _cup) - holes.begin());
            result.strayed = _pulledBy.size() > _pulledBy.count(_cup.Get());
        }
        // A cup lets the ball through the ground, but only to catch it.
        result.escaped |= _passedThroughAtACup && !_cup;
        return result;
    }

    /// Whether the camera saw the ball at the last look.
    bool InView() const { return _inView; }

    /// True once the ball has left the world.
    bool Look() {
        const Vector3 position = GetTransform().Position();
        if (IsSolidBetween(std::exchange(_lastPosition, position), position)) {
            (_leftItsLayer ? _passedThroughAtACup : _result.escaped) = true;
        }
        _leftItsLayer = Owner().layer != _ownLayer;

        _inView = IsInView(position);
        _result.stayedInView &= _inView;

        const bool lost = !(position.y > kBottomOfTheWorld);
        _result.escaped |= lost;
        return lost;
    }

private:
    void OnEnable() override {
        _lastPosition = GetTransform().Position();
        _ownLayer = Owner().layer;
        Listen(GameEvents::Get().OnBallEnteredHole, [this](const Ref<HoleController>& hole) { _cup = hole; });
        Listen(GameEvents::Get().OnWinCurrentLevel, [this] { _result.hole = 0; });
    }

    void OnPhysicsStep() override { _leftItsLayer |= Owner().layer != _ownLayer; }

    void OnTriggerEnter(Collider& other) override {
        if (!other.Owner().GetComponent<HoleSnappingController>()) return;
        _pulledBy.insert(other.Owner().GetComponentInParent<HoleController>());
    }

    /// On the screen, and its middle not hidden by the course. What is drawn of the course is what it is built of,
    /// so a line of sight against the colliders tells what the camera sees, at the cost of one ray; drawing every
    /// frame of every shot would cost far more.
    static bool IsInView(Vector3 ball) {
        const Camera& camera = *CameraController::MainCamera();
        const Vector3 point = camera.WorldToScreenPoint(ball);
        if (!(point.z > 0 && Rect{{}, App::ScreenSize()}.Contains(point))) return false;
        const Vector3 eye = camera.GetTransform().Position();
        const float distance = glm::distance(eye, ball) - kBallClearance;
        return distance <= 0 || !Physics::Raycast(eye, Normalized(ball - eye), distance);
    }

    /// Bodies do not count: the ball itself, and the pins that it knocks away.
    static bool IsSolidBetween(Vector3 from, Vector3 to) {
        if (from == to) return false;
        const std::optional<RaycastHit> hit = Physics::Raycast(from, Normalized(to - from), glm::distance(from, to));
        return hit && !hit->collider->Owner().GetComponent<RigidBody>();
    }

    ShotResult _result;
    Vector3 _lastPosition;
    Layer _ownLayer;
    bool _inView = true;
    bool _leftItsLayer = false;  ///< At some time since the last look.
    bool _passedThroughAtACup = false;
    Ref<HoleController> _cup;
    std::set<const HoleController*> _pulledBy;
};

}  // namespace

ShotResult WatchShot(Golfer& golfer, Vector2Int drag, const std::function<void(const ShotFrame&)>& onFrame) {
    const bool isRewardLevel = IsRewardLevel(golfer.Level());
    auto& watcher = golfer.Ball().Owner().AddComponent<ShotWatcher>();
    golfer.Shoot(drag);

    const auto seconds = [start = Time::Scaled()] { return static_cast<float>(Time::Scaled() - start); };
    golfer.FollowShot([&] {
        const bool lost = watcher.Look();
        if (onFrame) onFrame({seconds(), watcher.GetTransform().Position(), watcher.InView()});
        return lost;
    });

    ShotResult result = watcher.Result(isRewardLevel);
    result.seconds = seconds();
    result.loggedError = !golfer.TakeErrors().empty();
    return result;
}

}  // namespace Holmira
