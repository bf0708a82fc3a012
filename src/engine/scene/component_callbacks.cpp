/*
 * Runs the components' callbacks. A newly enabled component waits in `_pending`, is started before
 * the next phase runs, and then has an entry in the list of each phase until it is disabled or
 * proves to have nothing to do there. Focus, quit, trigger and collision calls bypass those lists
 * and look the components up afresh.
 */
#include "engine/scene/component_callbacks.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

template <class Callback>
void TellEnabled(const std::vector<Component*>& components, Callback callback) {
    for (Component* component : components) {
        // Asked just before each call, as an earlier callback may have disabled a later component.
        if (component->IsActiveAndEnabled()) Log::Guard([&] { callback(*component); });
    }
}

}  // namespace

void ComponentCallbacks::Add(Component& component) {
    // The entry holds the lifetime of this one enabling. After a disable and a new enable the old
    // entry has ended and only the new one counts.
    _pending.push_back({&component, component.WhileEnabled()});
}

void ComponentCallbacks::StartPending() {
    while (!_pending.empty()) {
        // Takes the whole batch out, as `OnStart` may enable others and so add to `_pending`; the
        // outer loop then takes those too.
        for (const Entry& entry : std::exchange(_pending, {})) {
            if (entry.whileEnabled.HasEnded()) continue;
            // `_started` outlasts a disable, so enabling again does not repeat `OnStart`.
            if (!std::exchange(entry.component->_started, true)) Log::Guard([&] { entry.component->OnStart(); });
            for (auto& phase : _phases) phase.push_back(entry);
        }
    }
}

void ComponentCallbacks::Run(FramePhase phase) {
    // Indexed by the value of `FramePhase`, as `_phases` is, so the order here must match that of
    // the enum.
    static constexpr std::array kCallbacks{&Component::OnPhysicsStep, &Component::OnUpdate, &Component::OnLateUpdate};
    StartPending();

    const auto index = static_cast<std::size_t>(phase);
    // Components enabled by a callback go to `_pending`, so this list does not grow under the
    // loop.
    for (Entry& entry : _phases[index]) {
        if (entry.whileEnabled.HasEnded()) continue;
        Log::Guard([&] { (entry.component->*kCallbacks[index])(); });
        // The base version of a callback sets the flag. The entry then leaves this phase's list
        // alone, until the component is next enabled.
        if (std::exchange(entry.component->_skipsPhase, false)) entry.component = nullptr;
    }
    std::erase_if(_phases[index], [](const Entry& entry) { return !entry.component || entry.whileEnabled.HasEnded(); });
}

void ComponentCallbacks::TellFocus(bool hasFocus) {
    TellEnabled(Scenes::FindAll<Component>(), [=](Component& component) { component.OnApplicationFocus(hasFocus); });
    // A second round, so pause calls start only after the focus round is over; losing focus counts
    // as a pause.
    TellEnabled(Scenes::FindAll<Component>(), [=](Component& component) { component.OnApplicationPause(!hasFocus); });
}

void ComponentCallbacks::TellQuit() {
    TellEnabled(Scenes::FindAll<Component>(), [](Component& component) { component.OnApplicationQuit(); });
}

void ComponentCallbacks::TellTrigger(SceneObject& object, TriggerPhase phase, Collider& other) {
    // Indexed by the value of `TriggerPhase`, so the order must match that enum.
    static constexpr std::array kCallbacks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                           &Component::OnTriggerExit};
    TellEnabled(object.GetComponents<Component>(),
                [&](Component& component) { (component.*kCallbacks[static_cast<std::size_t>(phase)])(other); });
}

void ComponentCallbacks::TellCollision(SceneObject& object, const Collision& hit) {
    TellEnabled(object.GetComponents<Component>(), [&](Component& component) { component.OnCollisionEnter(hit); });
}

}  // namespace Engine
