#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/reflect/describe.h"

namespace Engine {

class Collider;
class SceneObject;
class Transform;
struct Collision;

/// One piece of a scene object's behaviour or look. The engine calls its `On...` callbacks; what one of them
/// throws is logged, and the frame goes on.
class Component : public Object {
public:
    static void Describe(TypeBuilder<Component>& type);

    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;

    /// The name of its object.
    const std::string& Name() const;

    /// Its own switch, whatever the state of its object.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _live; }

    /// Ends at the next `OnDisable`.
    Lifetime WhileEnabled() const { return _whileEnabled.Get(); }

    /// Runs the routine to its first wait. It stops when the object is deactivated or the component destroyed,
    /// and does not start at all, with an error, on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { _routines.Renew(); }

    /// Takes the component off its object.
    void Destroy();

protected:
    /// For `OnEnable`: a method of this component, or a function, hears the event until `OnDisable`.
    template <class... Args, class Self, class Signature>
    void Listen(Event<Args...>& event, Signature Self::*method) {
        event.Add(WhileEnabled(), static_cast<Self*>(this), method);
    }

    template <class... Args, class Function>
    void Listen(Event<Args...>& event, Function function) {
        event.Add(WhileEnabled(), std::move(function));
    }

private:
    friend class ComponentCallbacks;
    friend class SceneObject;

    /// Once, when its object first is active, with every field loaded. Of objects that become active together,
    /// all wake before any is enabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first of the three callbacks below.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() { _skipsPhase = true; }
    virtual void OnUpdate() { _skipsPhase = true; }
    virtual void OnLateUpdate() { _skipsPhase = true; }
    virtual void OnDisable() {}
    /// Only if it has woken. Handles to it and to its neighbours still hold.
    virtual void OnDestroy() {}

    /// Its object, or one above it, has been given another parent. Also while it is inactive.
    virtual void OnParentChanged() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*hit*/) {}

    void WakeIfActive();
    /// Calls `OnEnable` or `OnDisable` if the state has changed.
    void FollowState();
    void TellDestroy();

    SceneObject* _owner = nullptr;
    LifetimeSource _whileEnabled;
    LifetimeSource _routines;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _dying = false;
    bool _skipsPhase = false;  ///< Set by a frame callback that is not overridden, which then costs nothing more.
};

}  // namespace Engine
