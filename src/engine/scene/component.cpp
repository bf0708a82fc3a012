/*
 * Keeps a component's life in step with its object. Waking, enabling and dying each set a flag,
 * and `FollowState` compares the flags with `_live` to call `OnEnable` or `OnDisable` only on a
 * real change.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/component_callbacks.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Engine {

void Component::Describe(TypeBuilder<Component>& type) {
    type.Property("enabled", &Component::Enabled, &Component::SetEnabled);
}

Transform& Component::GetTransform() const {
    return _owner->GetTransform();
}

const std::string& Component::Name() const {
    return _owner->name;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before waking, only the flag is kept; `FollowState` reads it later.
    if (_awake) FollowState();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The component's own switch does not count here: a disabled one on an active object can still
    // start routines.
    if (_dying || !_owner->IsActiveInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object '" + Name() + "'.");
        return {};
    }
    return std::move(routine).Start(_routines.Get());
}

void Component::Destroy() {
    if (IsDestroyed()) return;
    if (this == &GetTransform()) throw std::logic_error("A transform goes only with its object");
    TellDestroy();
    EndLife();
    _owner->Remove(*this);
}

void Component::WakeIfActive() {
    if (_awake || _dying || !_owner->IsActiveInHierarchy()) return;
    // Set before the call, so `OnWake` runs once even if it throws or leads back here.
    _awake = true;
    Log::Guard([this] { OnWake(); });
}

void Component::FollowState() {
    const bool live = _awake && _enabled && !_dying && _owner->IsActiveInHierarchy();
    if (live == _live) return;
    // Set before the callbacks, so one that switches the component again is compared with the new
    // state.
    _live = live;
    PerRun<World>().NoteChange();
    if (live) {
        PerRun<ComponentCallbacks>().Add(*this);
        Log::Guard([this] { OnEnable(); });
    } else {
        // Ends the old lifetime first, so what was bound to it has ended by the time `OnDisable`
        // runs.
        _whileEnabled.Renew();
        Log::Guard([this] { OnDisable(); });
    }
}

void Component::TellDestroy() {
    // The flag makes later calls return at once, and makes `FollowState` below see a live
    // component as no longer live, so `OnDisable` comes before `OnDestroy`.
    if (std::exchange(_dying, true)) return;
    FollowState();
    if (_awake) Log::Guard([this] { OnDestroy(); });
    _whileEnabled.End();
    _routines.End();
}

}  // namespace Engine
