#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/promise.h"
#include "engine/scene/component.h"

namespace Dravix::Shell {

/// Stands on the first root of a scene that is loaded beside another, and sets that scene up.
class ASceneController : public Engine::Component {
public:
    /// The scene's first root, or null when it has none or cannot be loaded. It is never rejected.
    using LoadedRoot = Engine::Promise<Engine::Ref<Engine::Transform>>;

    /// Loads the scene in the next frame and moves its first root to `position`. With `mergeScene`, its objects join
    /// the scene that is active at the call.
    static LoadedRoot LoadSceneAsync(std::string sceneName, Engine::Vector3 position, bool mergeScene);
    static LoadedRoot LoadSceneAsync(std::string sceneName, bool mergeScene);

    virtual void InitScene() = 0;
};

}  // namespace Dravix::Shell
