#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/transform.h"

namespace Engine {

class Scene;

enum class Search { ActiveOnly, IncludeInactive };

/// A named node of a scene's hierarchy, which carries components. The world owns it: a pointer or reference to
/// it or to a component is good until the end of the frame, and whatever lasts longer holds a `Ref`.
class SceneObject final : public Object {
public:
    static void Describe(TypeBuilder<SceneObject>& type);

    /// A new, active object: the last child of `parent`, or a root of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    std::string name;
    std::string tag;
    Layer layer;
    bool hidden = false;  ///< It is the framework's own, and tools leave it out.

    Transform& GetTransform() const { return *_transform; }
    Scene& GetScene() const;

    /// Its own switch. It takes part in the game only while every ancestor is active too.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Activates several objects as one: all their components wake before any is enabled.
    static void ActivateTogether(const std::vector<SceneObject*>& objects);

    SceneObject* Parent() const { return _parent; }
    const std::vector<SceneObject*>& Children() const { return _children; }

    /// Makes it the last child of `parent`, or a root of its scene. Unless it keeps its place in the world,
    /// it keeps its local values.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);

    /// Makes it a root of `scene`, in the same place.
    void MoveToScene(Scene& scene);

    /// Lets it, as a root, survive the loading of scenes.
    void KeepAcrossScenes();

    /// Disables and destroys it and its descendants at once. Only their memory waits for the end of the frame.
    void Destroy();

    /// The new component wakes and is enabled inside the call, if the object is active.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_shared<T>()));
    }
    Component& AddComponent(std::shared_ptr<Component> component);

    /// The first component that is a T, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// The same, but throws when there is none.
    template <class T>
    T& RequireComponent() const {
        T* component = GetComponent<T>();
        if (!component) ThrowMissingComponent(typeid(T));
        return *component;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }

    /// On the object itself and its descendants, in hierarchy order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        Visit([&found](const SceneObject& object) { object.AppendComponents(found); }, search);
        return found;
    }

    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        const std::vector<T*> found = GetComponentsInChildren<T>(search);
        return found.empty() ? nullptr : found.front();
    }

    /// On the object itself, or else on the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        T* component = GetComponent<T>();
        return component || !_parent ? component : _parent->GetComponentInParent<T>();
    }

    /// Calls `visit` with the object and then with its descendants. It must not change the hierarchy.
    template <class Visitor>
    void Visit(Visitor&& visit, Search search = Search::ActiveOnly) const {
        visit(const_cast<SceneObject&>(*this));
        for (const SceneObject* child : _children) {
            if (child->_active || search == Search::IncludeInactive) child->Visit(visit, search);
        }
    }

private:
    friend class Component;

    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;
    void Remove(Component& component);
    void Attach(SceneObject* parent, Scene& scene);
    void Detach();
    void Move(SceneObject* parent, Scene& scene, bool keepWorldPose);
    void UpdateActivity(std::vector<Component*>& affected);
    static void ApplyActivity(const std::vector<SceneObject*>& objects);

    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::shared_ptr<Component>> _components;
    Transform* _transform = nullptr;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
};

}  // namespace Engine
