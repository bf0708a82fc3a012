/*
 * Keeps, for each run, the event system that was enabled last, and hands out its threshold in
 * screen pixels.
 */
#include "engine/ui/event_system.h"

#include "engine/reflect/type_builder.h"

namespace Engine {
namespace {

struct State {
    Ref<EventSystem> current;
};

}  // namespace

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
    type.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

std::optional<float> EventSystem::DragThreshold() {
    const Ref<EventSystem>& current = PerRun<State>().current;
    // Once the current one is off, callers fall back to their own threshold; an earlier one does
    // not take over again.
    if (!current || !current->IsActiveAndEnabled()) return std::nullopt;
    return static_cast<float>(current->pixelDragThreshold);
}

void EventSystem::OnEnable() {
    PerRun<State>().current = this;
}

}  // namespace Engine
