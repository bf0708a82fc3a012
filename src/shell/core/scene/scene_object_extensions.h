#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {
class RectTransform;
}

namespace Dravix::Shell {

/// Marks a whole number as that of a layer, from 0 to 31.
using LayerAttribute = int;

/// Short forms for scene objects. Those that take a `Ref` accept one that is unset or destroyed.
namespace SceneObjectExtensions {

bool IsDestroyed(const Engine::Ref<Engine::SceneObject>& object);

/// Whether it lives, and is not one of the framework's hidden objects.
bool IsSceneObject(const Engine::Ref<Engine::SceneObject>& object);

void SetActiveIfNeeded(const Engine::Ref<Engine::SceneObject>& object, bool active);

std::vector<Engine::SceneObject*> GetChildren(const Engine::SceneObject& object);

/// The object itself and all below it.
void SetLayerToAllChildren(Engine::SceneObject& object, LayerAttribute layerNumber);

/// Null for an object that is no UI rectangle.
Engine::RectTransform* GetRectTransform(const Engine::SceneObject& object);

/// The names from the root down, as in "Canvas.Panel.Button".
std::string GetHierarchyName(const Engine::SceneObject& object);
std::string GetHierarchyName(const Engine::Transform& transform);

}  // namespace SceneObjectExtensions

namespace SceneObjectUtils {

template <class T>
bool HasComponent(const Engine::SceneObject& object) {
    return object.GetComponent<T>() != nullptr;
}

template <class T>
bool HasComponent(const Engine::Component& neighbour) {
    return HasComponent<T>(neighbour.Owner());
}

}  // namespace SceneObjectUtils
}  // namespace Dravix::Shell
