#pragma once

#include <array>
#include <map>

/// A second set of easing curves, looked up in a table and stretched over a duration.
namespace Dravix::Shell::Interpolation {

enum class Type {
    Lin,
    Sin,
    Cos,
    Exp,
    Smooth,
    Smoother,
    Boing,
    Circle,
    Swing,
    SwingIn,
    SwingOut,
    BounceOut,
    CircleOut,
    Exp10Out,
    Swing4Out,
    SinOut,
    Swing8Out,
    Swing6Out
};

struct InterpolationParam {
    float Duration = 0.1f;
    Interpolation::Type Type = Interpolation::Type::Exp;
};

using InterpolateFunc = float (*)(float);

/// The arcs of `BounceOut`.
inline constexpr std::array BouncesWidths{0.34f, 0.34f, 0.2f, 0.15f};
inline constexpr std::array BouncesHeights{1.0f, 0.26f, 0.11f, 0.03f};

const std::map<Type, InterpolateFunc>& Interpolations();

/// A type without a curve gives `t`.
float Interpolate(Type type, float t);
float Interpolate(const InterpolationParam& param, float t);

/// Never leaves the span between the two ends, even with a curve that overshoots.
float Lerp(float t, float from, float to, const InterpolationParam& param);

/// Overshoots, the further the higher the rate, and comes back.
float SwingOut(float t, float rate = 2);

}  // namespace Dravix::Shell::Interpolation
