/*
 * Advances the run's clocks and answers `Time` from them. `BeginFrame` adds the host's seconds,
 * and `BeginPhysicsStep` is then called until it answers false, using up `notYetStepped` in fixed
 * steps. What is left over carries into the next frame.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/per_run.h"

namespace Engine {

void Clock::BeginFrame(double realSeconds) {
    ++frame;
    real += realSeconds;
    // At scale 0.5 a frame of 0.25 s adds 0.25 to `real`, but `unscaledDelta` is 0.1 and `delta`
    // 0.05.
    unscaledDelta = std::min(realSeconds, kLongestFrame);
    delta = unscaledDelta * scale;
    scaled += delta;
    notYetStepped += delta;
}

bool Clock::BeginPhysicsStep() {
    // The slack keeps rounding from putting a step off to the next frame.
    inPhysicsStep = notYetStepped >= Time::kPhysicsStep - 1e-7;
    // A step taken thanks to the slack would leave a tiny negative rest, hence the floor of 0.
    if (inPhysicsStep) notYetStepped = std::max(notYetStepped - Time::kPhysicsStep, 0.0);
    return inPhysicsStep;
}

double Time::Scaled() {
    return PerRun<Clock>().scaled;
}

double Time::Real() {
    return PerRun<Clock>().real;
}

float Time::Delta() {
    const Clock& clock = PerRun<Clock>();
    return static_cast<float>(clock.inPhysicsStep ? kPhysicsStep : clock.delta);
}

float Time::UnscaledDelta() {
    const Clock& clock = PerRun<Clock>();
    // The floor keeps a scale of 0, set during a step, from dividing by zero.
    return static_cast<float>(clock.inPhysicsStep ? kPhysicsStep / std::max(clock.scale, 1e-3f) : clock.unscaledDelta);
}

std::uint64_t Time::Frame() {
    return PerRun<Clock>().frame;
}

float Time::Scale() {
    return PerRun<Clock>().scale;
}

void Time::SetScale(float scale) {
    PerRun<Clock>().scale = std::max(scale, 0.0f);
}

float Time::PhysicsStepFraction() {
    return static_cast<float>(std::min(PerRun<Clock>().notYetStepped / kPhysicsStep, 1.0));
}

DateTime Time::Now() {
    const Clock& clock = PerRun<Clock>();
    if (!clock.startDate) return std::chrono::system_clock::now();
    return *clock.startDate + std::chrono::round<DateTime::duration>(std::chrono::duration<double>(clock.real));
}

}  // namespace Engine
