#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Animator;
}

namespace Dravix::Shell {

/// The panel that warns of a build which does not talk to the production backend. It registers itself on waking.
class EnvironmentCheckerBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EnvironmentCheckerBehaviour>& type);

    Engine::Ref<Engine::Animator> animator;  ///< With the triggers "Show" and "Close".

    /// For its button: closes the registered panel, if there is one, and destroys it a second later.
    static void OnClose();

private:
    void OnWake() override;
    Engine::Routine DestroySoon();
};

namespace EnvironmentChecker {

/// The registered panel, or null.
Engine::Ref<EnvironmentCheckerBehaviour>& environmentCheckerBehaviour();

/// Shows the registered panel, if there is one, after a second of real time.
Engine::Routine DisplayWarning();

}  // namespace EnvironmentChecker
}  // namespace Dravix::Shell
