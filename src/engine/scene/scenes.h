#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

/// A named set of root objects that are loaded and unloaded together.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::vector<SceneObject*>& Roots() const { return _roots; }

private:
    friend class SceneObject;
    friend class World;

    std::string _name;
    std::vector<SceneObject*> _roots;
};

/// The loaded scenes. The one called "game" is the content file "scenes/game". Loads happen inside the call.
namespace Scenes {

/// Destroys every scene but the kept one, and loads another as the active scene. When its file cannot be
/// parsed it throws, and the old scenes stay.
Scene& Load(std::string_view name);

/// Loads a scene beside the others.
Scene& LoadAdditive(std::string_view name);

/// Moves the objects of `source` into `destination`, and unloads what is left of `source`.
void Merge(Scene& source, Scene& destination);

/// Where new root objects go. Before the first load it is an empty scene with no name.
Scene& Active();

/// The scene of the objects that are kept across loads.
Scene& Kept();

/// Those of the loaded scenes in the order of loading, and then the kept ones.
std::vector<SceneObject*> Roots();

/// In hierarchy order.
template <class T>
std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
    std::vector<T*> found;
    for (const SceneObject* root : Roots()) {
        if (!root->IsActive() && search == Search::ActiveOnly) continue;
        const std::vector<T*> below = root->GetComponentsInChildren<T>(search);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

/// The first active T, or null. It walks every object: not for each frame.
template <class T>
T* Find() {
    const std::vector<T*> found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
}

}  // namespace Scenes
}  // namespace Engine
