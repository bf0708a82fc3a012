/*
 * Gives null-tolerant checks on scene objects, and helpers that read or change their hierarchy,
 * layers and components.
 */
#include "shell/core/scene/scene_object_extensions.h"

#include <stdexcept>

#include "engine/ui/rect_transform.h"

namespace Dravix::Shell::SceneObjectExtensions {

using Engine::Ref;
using Engine::SceneObject;

bool IsDestroyed(const Ref<SceneObject>& object) {
    return !object;
}

bool IsSceneObject(const Ref<SceneObject>& object) {
    // The null test comes first, as hidden is read through the Ref.
    return object && !object->hidden;
}

void SetActiveIfNeeded(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

std::vector<SceneObject*> GetChildren(const SceneObject& object) {
    return object.Children();
}

void SetLayerToAllChildren(SceneObject& object, LayerAttribute layerNumber) {
    // Checked before the visit, so a bad number throws with no layer changed.
    if (layerNumber < 0 || layerNumber > 31) throw std::out_of_range("A layer's number runs from 0 to 31");
    object.Visit([layerNumber](SceneObject& each) { each.layer = {layerNumber}; }, Engine::Search::IncludeInactive);
}

Engine::RectTransform* GetRectTransform(const SceneObject& object) {
    return object.GetComponent<Engine::RectTransform>();
}

std::string GetHierarchyName(const SceneObject& object) {
    // Recurses up to the root, then appends names on the way back: for Button under Panel under
    // Canvas, "Canvas", "Canvas.Panel", "Canvas.Panel.Button".
    return object.Parent() ? GetHierarchyName(*object.Parent()) + '.' + object.name : object.name;
}

std::string GetHierarchyName(const Engine::Transform& transform) {
    return GetHierarchyName(transform.Owner());
}

}  // namespace Dravix::Shell::SceneObjectExtensions
