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

    /// True once the ball has left the world.
    bool Look() {
        const Vector3 position = GetTransform().Position();
        if (IsSolidBetween(std::exchange(_lastPosition, position), position)) {
            (_leftItsLayer ? _passedThroughAtACup : _result.escaped) = true;
        }
        _leftItsLayer = Owner().layer != _ownLayer;

        const Vector3 point = CameraController::MainCamera()->WorldToScreenPoint(position);
        _result.stayedInView &= point.z > 0 && Rect{{}, App::ScreenSize()}.Contains(point);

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

    /// Bodies do not count: the ball itself, and the pins that it knocks away.
    static bool IsSolidBetween(Vector3 from, Vector3 to) {
        if (from == to) return false;
        const std::optional<RaycastHit> hit = Physics::Raycast(from, Normalized(to - from), glm::distance(from, to));
        return hit && !hit->collider->Owner().GetComponent<RigidBody>();
    }

    ShotResult _result;
    Vector3 _lastPosition;
    Layer _ownLayer;
    bool _leftItsLayer = false;  ///< At some time since the last look.
    bool _passedThroughAtACup = false;
    Ref<HoleController> _cup;
    std::set<const HoleController*> _pulledBy;
};

}  // namespace

ShotResult WatchShot(Golfer& golfer, Vector2Int drag, const std::function<void(float, Vector3)>& onFrame) {
    const bool isRewardLevel = IsRewardLevel(golfer.Level());
    auto& watcher = golfer.Ball().Owner().AddComponent<ShotWatcher>();
    golfer.Shoot(drag);

    const auto seconds = [start = Time::Scaled()] { return static_cast<float>(Time::Scaled() - start); };
    golfer.FollowShot([&] {
        if (onFrame) onFrame(seconds(), watcher.GetTransform().Position());
        return watcher.Look();
    });

    ShotResult result = watcher.Result(isRewardLevel);
    result.seconds = seconds();
    result.loggedError = !golfer.TakeErrors().empty();
    return result;
}

}  // namespace Holmira
