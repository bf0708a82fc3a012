/*
 * Ends scenes and objects in two steps: they are destroyed at once, but their memory gathers in
 * `_destroyed` until `FreeDestroyed`. Callbacks may create objects, and even scenes, during a
 * teardown, so the loops here repeat until nothing new turns up.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

namespace Engine {

Scene& World::AddScene(std::string name) {
    return *_scenes.emplace_back(std::make_shared<Scene>(std::move(name)));
}

Scene& World::ActiveScene() {
    return _scenes.empty() ? AddScene("") : *_scenes.front();
}

std::vector<SceneObject*> World::Roots() const {
    std::vector<SceneObject*> roots;
    for (const auto& scene : _scenes) roots.insert(roots.end(), scene->_roots.begin(), scene->_roots.end());
    roots.insert(roots.end(), _kept._roots.begin(), _kept._roots.end());
    return roots;
}

void World::Unload(Scene& scene) {
    DestroyRoots(scene);
    // Searched for only after the callbacks, which may have added scenes and so invalidated an
    // earlier iterator. The kept scene is not in the list: it loses its objects but stays.
    const auto owned = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (owned == _scenes.end()) return;
    scene.EndLife();
    FreeLater(std::move(*owned));
    _scenes.erase(owned);
}

// Goes from the back, so the active scene is the last to go and takes in new root objects until
// then.
void World::UnloadScenes() {
    while (!_scenes.empty()) Unload(*_scenes.back());
}

void World::DestroyAll() {
    while (!_scenes.empty() || !_kept._roots.empty()) {
        UnloadScenes();
        DestroyRoots(_kept);
    }
}

SceneObject& World::Adopt(std::unique_ptr<SceneObject> object) {
    const SceneObject* key = object.get();
    return *_objects.emplace(key, std::move(object)).first->second;
}

void World::Release(SceneObject& object) {
    FreeLater(std::move(_objects.extract(&object).mapped()));
}

void World::FreeLater(std::shared_ptr<Object> object) {
    _destroyed.push_back(std::move(object));
}

// The list is moved out before it is cleared, so a destructor that adds to `_destroyed` does not
// alter the vector being cleared.
void World::FreeDestroyed() {
    while (!_destroyed.empty()) std::exchange(_destroyed, {}).clear();
}

void World::DestroyRoots(Scene& scene) {
    // Again for what the callbacks have made meanwhile. One that is in the middle of its own end stays listed.
    for (std::vector<SceneObject*> roots; roots != scene._roots;) {
        roots = scene._roots;
        for (SceneObject* root : roots) {
            // An earlier callback in this pass may have destroyed this root or moved it elsewhere.
            if (!root->IsDestroyed() && &root->GetScene() == &scene) root->Destroy();
        }
    }
}

}  // namespace Engine
