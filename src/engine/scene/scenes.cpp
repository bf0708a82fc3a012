/*
 * Loads and merges scenes on top of the run's `World`, which holds the list of them. Both loads
 * read the file into blueprints before `BuildScene` adds a scene and moves the built roots into
 * it, so a failed read leaves no half-built scene.
 */
#include "engine/scene/scenes.h"

#include "engine/content/blueprint.h"
#include "engine/content/object_builder.h"
#include "engine/core/per_run.h"
#include "engine/scene/world.h"

namespace Engine::Scenes {
namespace {

std::vector<Blueprint> ReadScene(std::string_view name) {
    return Blueprint::OfScene("scenes/" + std::string(name));
}

Scene& BuildScene(std::string_view name, const std::vector<Blueprint>& objects) {
    Scene& scene = PerRun<World>().AddScene(std::string(name));
    BuildObjects(objects, [&scene](SceneObject& root) { root.MoveToScene(scene); });
    return scene;
}

}  // namespace

Scene& Load(std::string_view name) {
    const std::string ownName(name);  // It may be the name of a scene that is about to go.
    const std::vector<Blueprint> objects = ReadScene(ownName);
    // This empties the list, so the scene added next is the first in it and thereby the active
    // one.
    PerRun<World>().UnloadScenes();
    return BuildScene(ownName, objects);
}

Scene& LoadAdditive(std::string_view name) {
    Active();  // So that this one does not become it.
    return BuildScene(name, ReadScene(name));
}

void Merge(Scene& source, Scene& destination) {
    if (&source == &destination) return;
    // Loops over a copy, since each move erases the root from the list of `source`.
    for (SceneObject* root : std::vector(source.Roots())) root->MoveToScene(destination);
    PerRun<World>().Unload(source);
}

Scene& Active() {
    return PerRun<World>().ActiveScene();
}

Scene& Kept() {
    return PerRun<World>().KeptScene();
}

std::vector<SceneObject*> Roots() {
    return PerRun<World>().Roots();
}

}  // namespace Engine::Scenes
