#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace Engine {

using DateTime = std::chrono::system_clock::time_point;

/// The run's clocks, in seconds. They move only when the host says that time has passed, so they stand still
/// within a frame, and a simulated run can go as fast as it likes.
namespace Time {

inline constexpr double kPhysicsStep = 1.0 / 120;

/// The game's time since the start: scaled, and without the time spent in the background.
double Scaled();

/// All the time since the start.
double Real();

/// The scaled length of this frame, or of the step while a physics step runs.
float Delta();
float UnscaledDelta();

/// The number of the frame that runs, or that ran last. The first one is 1.
std::uint64_t Frame();

float Scale();
void SetScale(float scale);

/// How far the frame lies past the last physics step, in steps from 0 to 1.
float PhysicsStepFraction();

/// The date and time of day. Ask this and never the system, so that a test can set the date.
DateTime Now();

}  // namespace Time

/// What lies behind `Time`. The runtime moves it.
class Clock {
public:
    /// A longer frame counts as this long for the game, so that a hitch does not make things jump.
    static constexpr double kLongestFrame = 0.1;

    void BeginFrame(double realSeconds);

    /// Takes one physics step from the frame's time. False when not enough is left.
    bool BeginPhysicsStep();

    std::optional<DateTime> startDate;  ///< Unset: the date is the system's.
    double scaled = 0;
    double real = 0;
    double delta = 0;
    double unscaledDelta = 0;
    double notYetStepped = 0;
    std::uint64_t frame = 0;
    float scale = 1;
    bool inPhysicsStep = false;
};

}  // namespace Engine
