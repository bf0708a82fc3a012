/*
 * Looks up a curve function by type and feeds it a time divided by the duration. Some curves come
 * from `Easings`, the others are built here, several of them on `SwingOut`. `Interpolate` lets a
 * curve overshoot; `Lerp` cuts that off.
 */
#include "shell/core/animation/interpolation.h"

#include <cmath>

#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "shell/core/animation/easings.h"

namespace Dravix::Shell::Interpolation {
namespace {

// The rate is a template argument so that the table can hold the result as a plain function
// pointer.
template <int kRate>
float SwingOutAt(float t) {
    return SwingOut(t, kRate);
}

template <int kRate>
float SwingInAt(float t) {
    // `SwingOut` turned about the centre, so it dips below 0 first: at 0.5 with rate 2 it gives 1
    // - 1.125 = -0.125.
    return 1 - SwingOut(1 - t, kRate);
}

float Swing(float t) {
    return Engine::MirrorInOut(SwingInAt<3>, t);
}

float Smoother(float t) {
    return t * t * t * (10 + t * (6 * t - 15));
}

float Boing(float progress) {
    // The clamp also keeps the base of `pow` below from going negative, which would give NaN.
    const double t = Engine::Clamp01(progress);
    const double wobble = std::sin(Easings::PI * t * (0.2 + 2.5 * t * t * t)) * std::pow(1 - t, 2.2);
    return static_cast<float>((1 + 1.2 * (1 - t)) * (t + wobble));
}

float BounceOut(float t) {
    if (t == 1) return 1;
    float rest = t + BouncesWidths[0] / 2;  // It starts at the top of the first arc.
    for (std::size_t i = 0; i < BouncesWidths.size(); ++i) {
        const float u = rest / BouncesWidths[i];
        // A parabola that touches 1 at both ends of its arc and dips by the arc's height in the
        // middle. At t = 0.34, `rest` is 0.51, the second arc gets 0.17 of its 0.34, and the
        // result is 1 - 0.26 = 0.74.
        if (u <= 1) return 1 - 4 * BouncesHeights[i] * u * (1 - u);
        rest -= BouncesWidths[i];
    }
    return 1;
}

float Exp10Out(float t) {
    constexpr float kEnd = 0x1p-10f;
    // Taking off `kEnd` and rescaling makes the curve start at exactly 0 and end at exactly 1.
    return 1 - (static_cast<float>(std::exp2(-10.0 * t)) - kEnd) / (1 - kEnd);
}

}  // namespace

const std::map<Type, InterpolateFunc>& Interpolations() {
    static const std::map<Type, InterpolateFunc> kCurves{
        {Type::Lin, Easings::Linear},
        {Type::Sin, Easings::SineEaseOut},
        {Type::Cos, Easings::SineEaseIn},
        {Type::Exp, Easings::QuadraticEaseIn},
        {Type::Smooth, Easings::SineEaseIn},
        {Type::Smoother, Smoother},
        {Type::Boing, Boing},
        {Type::Circle, Easings::CircularEaseInOut},
        {Type::Swing, Swing},
        {Type::SwingIn, SwingInAt<2>},
        {Type::SwingOut, SwingOutAt<2>},
        {Type::BounceOut, BounceOut},
        {Type::CircleOut, Easings::CircularEaseOut},
        {Type::Exp10Out, Exp10Out},
        {Type::Swing4Out, SwingOutAt<4>},
        {Type::SinOut, Easings::SineEaseOut},
        {Type::Swing8Out, SwingOutAt<8>},
        {Type::Swing6Out, SwingOutAt<6>},
    };
    return kCurves;
}

float Interpolate(Type type, float t) {
    const auto curve = Interpolations().find(type);
    return curve == Interpolations().end() ? t : curve->second(t);
}

float Interpolate(const InterpolationParam& param, float t) {
    // The quotient is not clamped: 0.2 with a duration of 0.1 asks the curve for its value at 2.
    return Interpolate(param.Type, t / param.Duration);
}

float Lerp(float t, float from, float to, const InterpolationParam& param) {
    return Engine::Lerp(from, to, Engine::Clamp01(Interpolate(param, t)));
}

float SwingOut(float t, float rate) {
    const float left = t - 1;
    return 1 + left * left * (rate + (rate + 1) * left);
}

}  // namespace Dravix::Shell::Interpolation
