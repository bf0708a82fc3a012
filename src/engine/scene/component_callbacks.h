#pragma once

#include <array>
#include <vector>

#include "engine/core/lifetime.h"

namespace Engine {

class Collider;
class Component;
class SceneObject;
struct Collision;

enum class FramePhase { PhysicsStep, Update, LateUpdate };
enum class TriggerPhase { Enter, Stay, Exit };

/// Makes the engine's calls to components. Those of the frame go out in the order of enabling.
class ComponentCallbacks {
public:
    /// Takes in a component that has just been enabled, until it is disabled.
    void Add(Component& component);

    /// Starts the components that are waiting to, and also those that these enable.
    void StartPending();

    /// Starts what is pending, and then calls every component that has the phase's callback.
    void Run(FramePhase phase);

    /// These go to every enabled component, in hierarchy order.
    static void TellFocus(bool hasFocus);
    static void TellQuit();

    /// These go to the enabled components of one object.
    static void TellTrigger(SceneObject& object, TriggerPhase phase, Collider& other);
    static void TellCollision(SceneObject& object, const Collision& hit);

private:
    struct Entry {
        Component* component;  ///< Null once it has turned out not to have the callback.
        Lifetime whileEnabled;
    };

    std::vector<Entry> _pending;
    std::array<std::vector<Entry>, 3> _phases;
};

}  // namespace Engine
