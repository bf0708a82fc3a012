/*
 * Computes all eases from ten ease-in curves. Apart from Linear, eases come in threes: in, out and
 * in-out, of which the last two are mirrored from the first. The enum, its names and the table of
 * curves must therefore keep the same order.
 */
#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
constexpr float kBackPull = 1.70158f;  ///< Overshoots by a tenth.

/// A fall and three ever lower hops, each a parabola.
float Bounce(float p) {
    // The fall lands on 1 at 4/11, and the next parabola starts from there, dipping to 0.7. This
    // is the ease-out form; the table turns it round for InBounce.
    if (p < 4 / 11.0f) return 121 * p * p / 16;
    if (p < 8 / 11.0f) return 9.075f * p * p - 9.9f * p + 3.4f;
    if (p < 0.9f) return 12.066482f * p * p - 19.635458f * p + 8.898061f;
    return 10.8f * p * p - 20.52f * p + 10.72f;
}

/// In the order of `Ease`.
constexpr std::array<float (*)(float), 10> kInCurves{
    [](float p) { return p * p; },
    [](float p) { return p * p * p; },
    [](float p) { return p * p * p * p; },
    [](float p) { return p * p * p * p * p; },
    [](float p) { return 1 - std::cos(p * kHalfPi); },
    [](float p) { return 1 - std::sqrt(1 - p * p); },
    [](float p) { return p == 0 ? 0 : std::exp2(10 * (p - 1)); },
    [](float p) { return std::sin(13 * kHalfPi * p) * std::exp2(10 * (p - 1)); },
    [](float p) { return p * p * ((kBackPull + 1) * p - kBackPull); },
    [](float p) { return 1 - Bounce(1 - p); },
};

}  // namespace

// The argument only selects the overload. A name's place in the list is the value of its ease.
EnumNames<Ease> NamesOf(Ease) {
    // clang-format off
    return {"Linear",
            "InQuad",    "OutQuad",    "InOutQuad",
            "InCubic",   "OutCubic",   "InOutCubic",
            "InQuart",   "OutQuart",   "InOutQuart",
            "InQuint",   "OutQuint",   "InOutQuint",
            "InSine",    "OutSine",    "InOutSine",
            "InCirc",    "OutCirc",    "InOutCirc",
            "InExpo",    "OutExpo",    "InOutExpo",
            "InElastic", "OutElastic", "InOutElastic",
            "InBack",    "OutBack",    "InOutBack",
            "InBounce",  "OutBounce",  "InOutBounce"};
    // clang-format on
}

float Evaluate(Ease ease, float progress) {
    if (ease == Ease::Linear) return progress;
    // Linear is left out of the count. InOutCubic is 6, so its index is 5: 5 / 3 picks curve 1,
    // the cubic, and 5 % 3 = 2 picks the in-out form.
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto easeIn = kInCurves.at(index / 3);
    if (index % 3 == 0) return easeIn(progress);
    return index % 3 == 1 ? MirrorOut(easeIn, progress) : MirrorInOut(easeIn, progress);
}

float MirrorOut(float (*easeIn)(float), float progress) {
    // Runs the curve backwards and upside down: for InQuad at 0.25, 1 - 0.75 * 0.75 = 0.4375.
    return 1 - easeIn(1 - progress);
}

float MirrorInOut(float (*easeIn)(float), float progress) {
    // Each half is the curve at double speed and half height. InQuad gives 0.125 at 0.25 and 0.875
    // at 0.75, and the halves meet at 0.5 because each ease-in curve ends at 1.
    return progress < 0.5f ? easeIn(2 * progress) / 2 : 1 - easeIn(2 - 2 * progress) / 2;
}

}  // namespace Engine
