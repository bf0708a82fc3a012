#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Engine {
class RectTransform;
}

/// Short forms for components. The two that wait are routines of the component, and stop as those do.
namespace Dravix::Shell::ComponentExtensions {

bool IsDestroyed(const Engine::Ref<Engine::Component>& component);

/// With no delay, the action runs inside the call.
void ExecuteWithDelay(Engine::Component& component, float delay, std::function<void()> action,
                      bool usesRealTime = false);

/// Tests the condition at once and then in every frame, and runs the action when it holds.
void Wait(Engine::Component& component, std::function<bool()> condition, std::function<void()> action);

/// Does nothing for an object that has gone already.
void ForceDestroy(const Engine::Ref<Engine::SceneObject>& object);

/// Null for a component whose object is no UI rectangle.
Engine::RectTransform* GetRectTransform(const Engine::Component& component);

}  // namespace Dravix::Shell::ComponentExtensions
