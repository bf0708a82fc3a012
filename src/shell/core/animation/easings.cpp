/*
 * Evaluates a curve chosen by its enum value: the Back family with a formula of its own, the
 * others with the engine's.
 */
#include "shell/core/animation/easings.h"

#include <cmath>

#include "engine/animation/ease.h"

namespace Dravix::Shell::Easings {
namespace {

static_assert(static_cast<int>(EasingFunctions::BounceEaseInOut) == static_cast<int>(Engine::Ease::InOutBounce),
              "The two sets list their curves in the same order");

/// It swings out much further than the engine's.
float BackIn(float p) {
    // Halfway it is at 0.125 - 0.5 = -0.375.
    return p * p * p - p * std::sin(p * PI);
}

}  // namespace

float Interpolate(float p, EasingFunctions easingFunction) {
    using enum EasingFunctions;
    // Has to come before the cast below, which relies on both enums having the same order.
    if (easingFunction < Linear || easingFunction > BounceEaseInOut) return p;
    if (easingFunction == BackEaseIn) return BackIn(p);
    if (easingFunction == BackEaseOut) return Engine::MirrorOut(BackIn, p);
    if (easingFunction == BackEaseInOut) return Engine::MirrorInOut(BackIn, p);
    return Engine::Evaluate(static_cast<Engine::Ease>(easingFunction), p);
}

}  // namespace Dravix::Shell::Easings
