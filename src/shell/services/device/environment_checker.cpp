#include "shell/services/device/environment_checker.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Dravix::Shell {

using namespace Engine;

void EnvironmentCheckerBehaviour::Describe(TypeBuilder<EnvironmentCheckerBehaviour>& type) {
    type.Field("animator", &EnvironmentCheckerBehaviour::animator).Method("OnClose", &OnClose);
}

void EnvironmentCheckerBehaviour::OnClose() {
    const Ref<EnvironmentCheckerBehaviour> panel = EnvironmentChecker::environmentCheckerBehaviour();
    if (!panel) return;
    panel->animator->SetTrigger("Close");
    panel->StartRoutine(panel->DestroySoon());
}

void EnvironmentCheckerBehaviour::OnWake() {
    EnvironmentChecker::environmentCheckerBehaviour() = this;
}

Routine EnvironmentCheckerBehaviour::DestroySoon() {
    co_await Seconds(1);
    Owner().Destroy();
}

Ref<EnvironmentCheckerBehaviour>& EnvironmentChecker::environmentCheckerBehaviour() {
    struct Registered {
        Ref<EnvironmentCheckerBehaviour> panel;
    };
    return PerRun<Registered>().panel;
}

Routine EnvironmentChecker::DisplayWarning() {
    co_await RealSeconds(1);
    if (const auto panel = environmentCheckerBehaviour()) panel->animator->SetTrigger("Show");
}

}  // namespace Dravix::Shell
