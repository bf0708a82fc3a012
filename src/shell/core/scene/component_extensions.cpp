/*
 * Wraps common component tasks: the delayed and conditional calls start coroutines on the
 * component itself, and the others forward to the Ref, the object or SceneObjectExtensions.
 */
#include "shell/core/scene/component_extensions.h"

#include "shell/core/scene/scene_object_extensions.h"

namespace Dravix::Shell::ComponentExtensions {

using Engine::Component;

namespace {

Engine::Routine CallAfterDelay(float delay, bool usesRealTime, std::function<void()> action) {
    // A delay of zero or less skips the wait, so nothing suspends before the action.
    if (delay > 0) co_await (usesRealTime ? Engine::RealSeconds(delay) : Engine::Seconds(delay));
    action();
}

Engine::Routine CallWhen(Engine::Ref<Component> component, std::function<bool()> condition,
                         std::function<void()> action) {
    co_await Engine::Until(std::move(condition));
    if (component) action();  // The condition itself may have destroyed it.
}

}  // namespace

bool IsDestroyed(const Engine::Ref<Component>& component) {
    return !component;
}

void ExecuteWithDelay(Component& component, float delay, std::function<void()> action, bool usesRealTime) {
    component.StartRoutine(CallAfterDelay(delay, usesRealTime, std::move(action)));
}

void Wait(Component& component, std::function<bool()> condition, std::function<void()> action) {
    // The component goes in as a Ref, which CallWhen can test after the wait; a plain pointer
    // could not show that it was destroyed.
    component.StartRoutine(CallWhen(&component, std::move(condition), std::move(action)));
}

void ForceDestroy(const Engine::Ref<Engine::SceneObject>& object) {
    if (object) object->Destroy();
}

Engine::RectTransform* GetRectTransform(const Component& component) {
    return SceneObjectExtensions::GetRectTransform(component.Owner());
}

}  // namespace Dravix::Shell::ComponentExtensions
