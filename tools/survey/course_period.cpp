/*
 * Finds how long the moving parts of the current level take to be back together where they were.
 * The period of a rotator follows from its speed, while that of a mover is timed by running the
 * game. The smallest multiple of the longest period that fits all of them is the answer. The level
 * must stay loaded throughout, as the movers are held by reference while frames run.
 */
#include "survey/course_period.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "driver/golfer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/camera/movers.h"
#include "game/gameplay/collectible.h"
#include "game/levels/level_controller.h"
#include "game/levels/level_manager.h"

namespace Holmira {
namespace {

using namespace Engine;
using namespace Game;

constexpr double kLongestPeriod = 30;
// Half a frame, about 0.0083 seconds.
constexpr double kPeriodTolerance = 0.5 / Driver::kFramesPerSecond;

/// A star that spins on the spot does not, nor does scenery.
bool ChangesTheCourse(const Rotator& rotator) {
    const auto isMoved = [&rotator](const Collider* collider) {
        const Vector3 offset = collider->GetTransform().Position() - rotator.GetTransform().Position();
        // The length of the cross product with the unit axis is the distance from that axis. A
        // sphere centred on it looks the same at every angle; any other shape, or a sphere off the
        // axis, does not.
        const bool onTheAxis = glm::length(glm::cross(offset, rotator.GetTransform().Up())) < 0.01f;
        return !onTheAxis || !dynamic_cast<const SphereCollider*>(collider);
    };
    return rotator.Enabled() && rotator.anglePerSecond != 0 &&
           std::ranges::any_of(rotator.Owner().GetComponentsInChildren<Collider>(), isMoved);
}

/// A mover cuts its corners and overshoots by parts of a frame, so its laps are timed and not worked out.
double TimeLap(Golfer& golfer, const CollectibleMover& mover) {
    const auto runLaps = [&](int laps) {
        const double start = Time::Scaled();
        for (int lap = 0; lap < laps; ++lap) {
            // A lap is seen as the target leaving 0 and then returning to it. Waiting for 0 alone
            // would hold at once while the mover is still heading there.
            if (!golfer.WaitUntil([&] { return mover.targetId != 0; }, kLongestPeriod) ||
                !golfer.WaitUntil([&] { return mover.targetId == 0; }, kLongestPeriod)) {
                throw std::runtime_error(fmt::format("The mover '{}' does not come round", mover.Name()));
            }
        }
        return (Time::Scaled() - start) / laps;
    };
    runLaps(2);  // Until it has found its stride.
    // Averaging six laps spreads the error of whole frames: one frame too many at the end adds
    // only a sixth of a frame to the period.
    return runLaps(6);
}

double CommonPeriod(const std::vector<double>& periods) {
    const double longest = std::ranges::max(periods);
    // The first lap is tried even when the longest period is over the limit, so a lone motion of
    // 40 seconds gives 40. Periods of 4 and 6 fail at 6 and fit at 12.
    for (int laps = 1; laps == 1 || laps * longest <= kLongestPeriod; ++laps) {
        const auto fits = [&](double period) {
            // `std::remainder` measures to the nearest multiple, so falling just short counts like
            // going just past: 11.995 against 4 gives -0.005, which fits.
            return std::abs(std::remainder(laps * longest, period)) <= kPeriodTolerance;
        };
        if (std::ranges::all_of(periods, fits)) return laps * longest;
    }
    throw std::runtime_error(fmt::format("Motions of {:.3f} seconds do not repeat together within {} seconds",
                                         fmt::join(periods, ", "), kLongestPeriod));
}

}  // namespace

double MeasureCoursePeriod(Golfer& golfer) {
    const SceneObject& level = LevelManager::CurrentLevel()->Owner();
    std::vector<double> periods;
    for (const Rotator* rotator : level.GetComponentsInChildren<Rotator>()) {
        // The direction does not matter: -90 degrees a second gives 4 seconds.
        if (ChangesTheCourse(*rotator)) periods.push_back(360.0 / std::abs(rotator->anglePerSecond));
    }
    for (const CollectibleMover* mover : level.GetComponentsInChildren<CollectibleMover>()) {
        if (mover->Enabled() && mover->speed > 0 && mover->targets.size() > 1)
            periods.push_back(TimeLap(golfer, *mover));
    }
    // The common period needs at least one entry, as the maximum of an empty range is undefined.
    return periods.empty() ? 0 : CommonPeriod(periods);
}

}  // namespace Holmira
