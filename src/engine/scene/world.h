#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/scenes.h"

namespace Engine {

/// Owns the run's scenes and scene objects. Game code goes through `Scenes` and `SceneObject`.
class World {
public:
    /// Changes whenever an object is made, moved in the hierarchy or destroyed, or a component is switched.
    std::uint64_t HierarchyVersion() const { return _hierarchyVersion; }
    void NoteChange() { ++_hierarchyVersion; }

    Scene& AddScene(std::string name);
    Scene& ActiveScene();
    Scene& KeptScene() { return _kept; }
    std::vector<SceneObject*> Roots() const;

    void Unload(Scene& scene);
    void UnloadScenes();
    /// The kept objects too.
    void DestroyAll();

    SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    /// Lets a destroyed object's memory go with the next `FreeDestroyed`.
    void Release(SceneObject& object);
    void FreeLater(std::shared_ptr<Object> object);
    void FreeDestroyed();

private:
    static void DestroyRoots(Scene& scene);

    Scene _kept{"KeepAcrossScenes"};
    std::vector<std::shared_ptr<Scene>> _scenes;  ///< The first is the active one.
    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> _objects;
    std::vector<std::shared_ptr<Object>> _destroyed;
    std::uint64_t _hierarchyVersion = 0;
};

}  // namespace Engine
