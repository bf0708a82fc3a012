/*
 * Loads a scene beside the active one, places its first root, optionally merges it and lets its
 * controller set it up.
 */
#include "shell/core/scene/a_scene_controller.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace Dravix::Shell {

ASceneController::LoadedRoot ASceneController::LoadSceneAsync(std::string sceneName, Engine::Vector3 position,
                                                              bool mergeScene) {
    // Held as a Ref, since the scene may go during the frame's wait; the merge is then skipped.
    const Engine::Ref<Engine::Scene> host = &Engine::Scenes::Active();
    co_await Engine::NextFrame();

    Engine::Ref<Engine::Transform> root;
    Engine::Log::Guard([&] {
        Engine::Scene& loaded = Engine::Scenes::LoadAdditive(sceneName);
        if (loaded.Roots().empty()) return;
        root = &loaded.Roots().front()->GetTransform();
        root->SetPosition(position);
        if (mergeScene && host) Engine::Scenes::Merge(loaded, *host);
        // Called last, so InitScene finds the root at its final position and in its final scene.
        if (auto* controller = root->Owner().GetComponent<ASceneController>()) controller->InitScene();
    });
    co_return root;
}

ASceneController::LoadedRoot ASceneController::LoadSceneAsync(std::string sceneName, bool mergeScene) {
    return LoadSceneAsync(std::move(sceneName), {}, mergeScene);
}

}  // namespace Dravix::Shell
