/*
 * Names the easing curves in an enum and offers each as a plain function too. `Interpolate` takes
 * the curve at run time; `Curve` fixes it at compile time and calls `Interpolate`, so both ways
 * give the same result. The constants at the end point to those functions, ready for a table of
 * `float (*)(float)` such as the one in interpolation.cpp.
 */
#pragma once

/// The framework's easing curves, from a progress of 0 to 1 to a factor.
namespace Dravix::Shell::Easings {

inline constexpr float PI = 3.1415927f;
inline constexpr float HALFPI = 1.5707964f;

// The order is part of the contract, because `Interpolate` casts these values to `Engine::Ease`. A
// new curve needs the same place in both enums, and `Linear` and `BounceEaseInOut` are the bounds
// of the range check, so they must stay first and last.
enum class EasingFunctions {
    // clang-format off
    Linear,
    // Each family takes three values in the order in, out, in-out. With `Linear` at 0, the
    // quadratic curves are 1 to 3 and the cubic ones 4 to 6.
    QuadraticEaseIn,    QuadraticEaseOut,   QuadraticEaseInOut,
    CubicEaseIn,        CubicEaseOut,       CubicEaseInOut,
    QuarticEaseIn,      QuarticEaseOut,     QuarticEaseInOut,
    QuinticEaseIn,      QuinticEaseOut,     QuinticEaseInOut,
    SineEaseIn,         SineEaseOut,        SineEaseInOut,
    CircularEaseIn,     CircularEaseOut,    CircularEaseInOut,
    ExponentialEaseIn,  ExponentialEaseOut, ExponentialEaseInOut,
    ElasticEaseIn,      ElasticEaseOut,     ElasticEaseInOut,
    // These three keep their places for the sake of the order, though `Interpolate` never passes
    // them to the engine.
    BackEaseIn,         BackEaseOut,        BackEaseInOut,
    BounceEaseIn,       BounceEaseOut,      BounceEaseInOut,
    // clang-format on
};

/// A value that is no member gives `p`.
float Interpolate(float p, EasingFunctions easingFunction);

// As a template argument the curve needs no captured state, so each instance has an address that
// fits a bare function pointer.
template <EasingFunctions kFunction>
float Curve(float p) {
    return Interpolate(p, kFunction);
}

// The constants can share the enum's names because the enum is scoped. Inside `Interpolate`,
// `using enum` makes the bare names mean the enum's members instead.
inline constexpr auto Linear = Curve<EasingFunctions::Linear>;
inline constexpr auto QuadraticEaseIn = Curve<EasingFunctions::QuadraticEaseIn>;
inline constexpr auto QuadraticEaseOut = Curve<EasingFunctions::QuadraticEaseOut>;
inline constexpr auto QuadraticEaseInOut = Curve<EasingFunctions::QuadraticEaseInOut>;
inline constexpr auto CubicEaseIn = Curve<EasingFunctions::CubicEaseIn>;
inline constexpr auto CubicEaseOut = Curve<EasingFunctions::CubicEaseOut>;
inline constexpr auto CubicEaseInOut = Curve<EasingFunctions::CubicEaseInOut>;
inline constexpr auto QuarticEaseIn = Curve<EasingFunctions::QuarticEaseIn>;
inline constexpr auto QuarticEaseOut = Curve<EasingFunctions::QuarticEaseOut>;
inline constexpr auto QuarticEaseInOut = Curve<EasingFunctions::QuarticEaseInOut>;
inline constexpr auto QuinticEaseIn = Curve<EasingFunctions::QuinticEaseIn>;
inline constexpr auto QuinticEaseOut = Curve<EasingFunctions::QuinticEaseOut>;
inline constexpr auto QuinticEaseInOut = Curve<EasingFunctions::QuinticEaseInOut>;
inline constexpr auto SineEaseIn = Curve<EasingFunctions::SineEaseIn>;
inline constexpr auto SineEaseOut = Curve<EasingFunctions::SineEaseOut>;
inline constexpr auto SineEaseInOut = Curve<EasingFunctions::SineEaseInOut>;
inline constexpr auto CircularEaseIn = Curve<EasingFunctions::CircularEaseIn>;
inline constexpr auto CircularEaseOut = Curve<EasingFunctions::CircularEaseOut>;
inline constexpr auto CircularEaseInOut = Curve<EasingFunctions::CircularEaseInOut>;
inline constexpr auto ExponentialEaseIn = Curve<EasingFunctions::ExponentialEaseIn>;
inline constexpr auto ExponentialEaseOut = Curve<EasingFunctions::ExponentialEaseOut>;
inline constexpr auto ExponentialEaseInOut = Curve<EasingFunctions::ExponentialEaseInOut>;
inline constexpr auto ElasticEaseIn = Curve<EasingFunctions::ElasticEaseIn>;
inline constexpr auto ElasticEaseOut = Curve<EasingFunctions::ElasticEaseOut>;
inline constexpr auto ElasticEaseInOut = Curve<EasingFunctions::ElasticEaseInOut>;
inline constexpr auto BackEaseIn = Curve<EasingFunctions::BackEaseIn>;
inline constexpr auto BackEaseOut = Curve<EasingFunctions::BackEaseOut>;
inline constexpr auto BackEaseInOut = Curve<EasingFunctions::BackEaseInOut>;
inline constexpr auto BounceEaseIn = Curve<EasingFunctions::BounceEaseIn>;
inline constexpr auto BounceEaseOut = Curve<EasingFunctions::BounceEaseOut>;
inline constexpr auto BounceEaseInOut = Curve<EasingFunctions::BounceEaseInOut>;

}  // namespace Dravix::Shell::Easings
