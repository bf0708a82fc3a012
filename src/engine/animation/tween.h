#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/animation/curve.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"

namespace Engine {

class Transform;
struct RunningTween;

/// How a tween runs.
struct TweenOptions {
    static constexpr int kForever = -1;

    float duration = 0;  ///< Seconds, of one loop.
    Curve ease = Ease::OutQuad;
    int loops = 1;
    bool yoyo = false;  ///< Every second loop runs backwards.
    bool inPhysicsStep = false;
    bool unscaled = false;
    std::function<void()> onComplete{};
    std::function<void()> onKill{};  ///< Only for `TweenHandle::Kill`.
};

/// How something shakes.
struct ShakeOptions {
    Vector3 strength{1};    ///< The widest swing on each axis: units, or degrees.
    int vibrato = 10;       ///< Swings a second.
    float randomness = 90;  ///< The most degrees by which a swing misses the opposite of the last one.
    bool fadeOut = true;
};

/// A started tween. Dropping the handle leaves the tween running.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<RunningTween> tween) : _tween(std::move(tween)) {}

    bool IsRunning() const;

    /// Stops a running tween where it is, and calls its `onKill`.
    void Kill() const;

private:
    std::weak_ptr<RunningTween> _tween;
};

/// Changes over time. A tween starts from the value at the call and makes its first step in the next tween step of a
/// frame. It goes on while its target is inactive, and ends with no callback when the target is destroyed.
namespace Tween {

/// Hands `apply` the eased progress, from 0 to 1, in each step.
TweenHandle Progress(Lifetime target, std::function<void(float)> apply, TweenOptions options);

template <class T, class Setter>
TweenHandle Value(Lifetime target, T from, T to, Setter set, TweenOptions options) {
    const auto apply = [=](float share) { set(share == 1 ? to : Lerp(from, to, share)); };
    return Progress(std::move(target), apply, std::move(options));
}

/// A field of a component or an asset: `Tween::Field(*material, &Material::color, red, {.duration = 1})`.
template <class Target, class T, class Class>
TweenHandle Field(Target& target, T Class::*field, std::type_identity_t<T> to, TweenOptions options) {
    const auto set = [&target, field](const T& value) { target.*field = value; };
    return Value(target.Life(), target.*field, to, set, std::move(options));
}

/// To a position in the world.
TweenHandle Move(Transform& transform, Vector3 to, TweenOptions options);

/// To a rotation in the world, the short way.
TweenHandle Rotate(Transform& transform, Quaternion to, TweenOptions options);

/// To a local scale.
TweenHandle Scale(Transform& transform, Vector3 to, TweenOptions options);

/// Shakes add to whatever else moves the transform, and have taken it all back when they complete.
TweenHandle ShakePosition(Transform& transform, float duration, const ShakeOptions& shake);
TweenHandle ShakeRotation(Transform& transform, float duration, const ShakeOptions& shake);

/// Steps of the frame: the first for the tweens `inPhysicsStep`, the second for the others.
void StepPhysics();
void StepFrame();

}  // namespace Tween
}  // namespace Engine
