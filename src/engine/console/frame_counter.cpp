/*
 * Counts updates until at least half a second of real time has passed, then shows their average
 * rate and starts again.
 */
#include "engine/console/frame_counter.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"

namespace Engine::Console {
namespace {

constexpr double kAveragedSeconds = 0.5;

}  // namespace

void FrameCounter::Describe(TypeBuilder<FrameCounter>& type) {
    type.Field("label", &FrameCounter::label);
}

void FrameCounter::OnUpdate() {
    ++_frames;
    const double seconds = Time::Real() - _since;
    if (seconds < kAveragedSeconds) return;
    // Dividing by the measured time keeps the rate right when the last frame overshoots: 30 frames
    // in 0.6 seconds are 50 fps.
    label->SetText(fmt::format("{:.0f} fps", _frames / seconds));
    _frames = 0;
    _since = Time::Real();
}

}  // namespace Engine::Console
