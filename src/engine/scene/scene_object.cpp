/*
 * Keeps the hierarchy, the activity flags and the lifetime of scene objects consistent while
 * component callbacks run in the middle of a change. `SetParent` and `MoveToScene` go through
 * `Move`, which relinks the object and then tells the components. Changes of activity go through
 * `ApplyActivity`, which settles the flags of whole subtrees first and calls components second;
 * `Destroy` uses it too, to turn a subtree off before ending it. Parent and child links are plain
 * pointers, which `Attach` and `Detach` keep paired.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace Engine {

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.Property("active", &SceneObject::IsActive, &SceneObject::SetActive)
        .Method("SetActive", &SceneObject::SetActive);
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    if (parent && parent->IsDestroyed()) throw NullReferenceError("The parent of '" + name + "' is destroyed");
    SceneObject& object = PerRun<World>().Adopt(std::make_unique<SceneObject>());
    object.name = std::move(name);
    object.Attach(parent, parent ? parent->GetScene() : Scenes::Active());
    object._transform = &object.AddComponent<Transform>();
    // `_activeInHierarchy` starts as false, so the object switches on only here, with its
    // transform in place. Below an inactive parent it stays off.
    ApplyActivity({&object});
    return object;
}

// Only a root's `_scene` counts. When a root moves from scene A to B, its children's `_scene`
// still says A, but they answer B through their parent.
Scene& SceneObject::GetScene() const {
    return _parent ? _parent->GetScene() : *_scene;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_active, active) != active) ApplyActivity({this});
}

void SceneObject::ActivateTogether(const std::vector<SceneObject*>& objects) {
    for (SceneObject* object : objects) object->_active = true;
    ApplyActivity(objects);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent && parent->IsDestroyed()) throw NullReferenceError("The new parent of '" + name + "' is destroyed");
    for (const SceneObject* above = parent; above; above = above->_parent) {
        if (above == this) throw std::invalid_argument("'" + name + "' cannot be put below itself");
    }
    Move(parent, GetScene(), keepWorldPose);
}

void SceneObject::MoveToScene(Scene& scene) {
    Move(nullptr, scene, true);
}

void SceneObject::KeepAcrossScenes() {
    MoveToScene(Scenes::Kept());
}

void SceneObject::Destroy() {
    if (std::exchange(_dying, true)) return;
    // With `_dying` set, `UpdateActivity` gives false whatever `_active` says, so the flags are
    // off before any component is told of its destruction.
    ApplyActivity({this});
    // What a callback has moved out by now, or moves out below, lives on.
    for (Component* component : GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        const SceneObject* above = &component->Owner();
        while (above && above != this) above = above->_parent;
        if (above) component->TellDestroy();
    }
    if (IsDestroyed()) return;  // A callback has destroyed an ancestor.

    Detach();
    // `Release` hands the memory to the world without freeing it, so the walk can still read the
    // children of an object it has just released.
    Visit(
        [](SceneObject& object) {
            for (const auto& component : object._components) component->EndLife();
            object._dying = true;
            object.EndLife();
            PerRun<World>().Release(object);
        },
        Search::IncludeInactive);
}

Component& SceneObject::AddComponent(std::shared_ptr<Component> component) {
    if (IsDestroyed()) throw NullReferenceError("'" + name + "' is destroyed");
    // Refers to the component and not to its slot: a callback below may add more components and
    // make the vector reallocate.
    Component& added = *_components.emplace_back(std::move(component));
    added._owner = this;
    added.WakeIfActive();
    added.FollowState();
    return added;
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
    throw NullReferenceError("'" + name + "' has no " + DottedName(type));
}

void SceneObject::Remove(Component& component) {
    const auto owned = std::find_if(_components.begin(), _components.end(),
                                    [&](const auto& candidate) { return candidate.get() == &component; });
    if (owned == _components.end()) return;
    // The world takes the pointer before the slot goes, so the component is not freed while its
    // own code may still be running.
    PerRun<World>().FreeLater(std::move(*owned));
    _components.erase(owned);
}

void SceneObject::Attach(SceneObject* parent, Scene& scene) {
    _parent = parent;
    _scene = &scene;
    (_parent ? _parent->_children : _scene->_roots).push_back(this);
    PerRun<World>().NoteChange();
}

void SceneObject::Detach() {
    std::erase(_parent ? _parent->_children : _scene->_roots, this);
    // Must come before `_parent` is cleared, as a child's own `_scene` may be out of date.
    _scene = &GetScene();
    _parent = nullptr;
    PerRun<World>().NoteChange();
}

void SceneObject::Move(SceneObject* parent, Scene& scene, bool keepWorldPose) {
    if (IsDestroyed() || (parent == _parent && &scene == &GetScene())) return;
    // A copy, taken while the old parent still defines it; the cached pose is recomputed after the
    // move.
    const Transform::Pose pose = _transform->WorldPose();
    Detach();
    Attach(parent, scene);
    _transform->MarkMoved();
    if (keepWorldPose) _transform->SetWorldPose(pose);
    for (Component* component : GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        component->OnParentChanged();
    }
    ApplyActivity({this});
}

void SceneObject::UpdateActivity(std::vector<Component*>& affected) {
    const bool active = _active && !_dying && (!_parent || _parent->_activeInHierarchy);
    // Descendants depend on this flag and their own switches alone, so an unchanged flag ends the
    // walk. Turning A off also turns off its child B in the hierarchy, but B's `_active` stays
    // true, and so B returns with A.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& component : _components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (SceneObject* child : _children) child->UpdateActivity(affected);
}

void SceneObject::ApplyActivity(const std::vector<SceneObject*>& objects) {
    // Every flag is right before the first callback runs, as a callback may change anything.
    std::vector<Component*> affected;
    for (SceneObject* object : objects) object->UpdateActivity(affected);
    // The pointers stay good even if a callback destroys their components, because the world keeps
    // destroyed memory for a while.
    for (Component* component : affected) component->WakeIfActive();
    for (Component* component : affected) component->FollowState();
}

}  // namespace Engine
