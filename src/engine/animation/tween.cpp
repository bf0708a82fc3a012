/*
 * Keeps the started tweens in two lists, one stepped with physics and one with the frame. The
 * lists own the tweens and handles only watch them, so a handle to a tween that is gone reports
 * that it is not running. A tween ends by completing, by being killed, by its target ending or by
 * an exception from a callback, and it leaves its list at the end of a step.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace Engine {

struct RunningTween {
    Lifetime target;
    std::function<void(float)> apply;
    TweenOptions options;
    double elapsed = 0;
    bool stopped = false;

    bool IsRunning() const { return !stopped && !target.HasEnded(); }
};

namespace {

using TweenList = std::vector<std::shared_ptr<RunningTween>>;

struct RunningTweens {
    TweenList inPhysicsStep;
    TweenList inFrame;
};

void Advance(RunningTween& tween) {
    constexpr double kSlack = 1e-6;  // Seconds. It keeps rounding from costing a frame.
    const TweenOptions& options = tween.options;
    tween.elapsed += options.unscaled ? Time::UnscaledDelta() : Time::Delta();

    const int loops = std::max(options.loops, 1);
    // A duration of 0 cannot loop forever: it completes in its first step, which also keeps the
    // divisions by the duration below from being reached.
    const bool endless = options.loops == TweenOptions::kForever && options.duration > 0;
    const bool complete = !endless && tween.elapsed + kSlack >= static_cast<double>(options.duration) * loops;
    const double loopsRun = complete ? loops : tween.elapsed / options.duration;
    // With two yoyo loops of 1 second, 1.25 seconds elapsed is loop 1 at progress 0.25, played
    // backwards as 0.75. On completion the last loop counts as fully run, so progress is exactly 1
    // and not the 0 of a next loop; here that is played as 0, back at the start.
    const double loop = complete ? loops - 1 : std::floor(loopsRun);
    const bool backwards = options.yoyo && std::fmod(loop, 2) == 1;
    const auto progress = static_cast<float>(loopsRun - loop);
    tween.apply(options.ease.Evaluate(backwards ? 1 - progress : progress));

    // `apply` may itself have killed the tween or ended its target, and then `onComplete` must not
    // follow.
    if (!complete || !tween.IsRunning()) return;
    // Set before the callback, so that a `Kill` from within `onComplete` does nothing and `onKill`
    // is not called as well.
    tween.stopped = true;
    if (options.onComplete) options.onComplete();
}

void Step(TweenList& tweens) {
    // By index, as callbacks add tweens. Those wait for the next step.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        // This refers to the tween and not to its place in the list, so it stays valid when a
        // callback adds tweens and the list moves its storage.
        RunningTween& tween = *tweens[i];
        try {
            if (tween.IsRunning()) Advance(tween);
        } catch (const std::exception& error) {
            // A tween that throws is dropped, and the others still get their step.
            tween.stopped = true;
            Log::Exception(error);
        }
    }
    // Removal waits until the loop is over, so that the indices hold during it.
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

template <class T>
TweenHandle TweenTransform(Transform& transform, T from, T to, void (Transform::*set)(T), TweenOptions options) {
    // The setter keeps a plain pointer to the transform. Passing the transform's lifetime as the
    // target is what stops the calls once it has ended.
    return Tween::Value(transform.Life(), from, to, std::bind_front(set, &transform), std::move(options));
}

}  // namespace

bool TweenHandle::IsRunning() const {
    const auto tween = _tween.lock();
    return tween && tween->IsRunning();
}

void TweenHandle::Kill() const {
    const auto tween = _tween.lock();
    if (!tween || !tween->IsRunning()) return;
    // Marked first, so that a second `Kill` from within `onKill` returns early. The tween stays in
    // its list until the next step clears it out.
    tween->stopped = true;
    if (tween->options.onKill) tween->options.onKill();
}

TweenHandle Tween::Progress(Lifetime target, std::function<void(float)> apply, TweenOptions options) {
    auto& running = PerRun<RunningTweens>();
    TweenList& list = options.inPhysicsStep ? running.inPhysicsStep : running.inFrame;
    list.push_back(
        std::make_shared<RunningTween>(RunningTween{std::move(target), std::move(apply), std::move(options)}));
    return TweenHandle(list.back());
}

TweenHandle Tween::Move(Transform& transform, Vector3 to, TweenOptions options) {
    return TweenTransform(transform, transform.Position(), to, &Transform::SetPosition, std::move(options));
}

TweenHandle Tween::Rotate(Transform& transform, Quaternion to, TweenOptions options) {
    return TweenTransform(transform, transform.Rotation(), to, &Transform::SetRotation, std::move(options));
}

TweenHandle Tween::Scale(Transform& transform, Vector3 to, TweenOptions options) {
    return TweenTransform(transform, transform.LocalScale(), to, &Transform::SetLocalScale, std::move(options));
}

void Tween::StepPhysics() {
    Step(PerRun<RunningTweens>().inPhysicsStep);
}

void Tween::StepFrame() {
    Step(PerRun<RunningTweens>().inFrame);
}

}  // namespace Engine
