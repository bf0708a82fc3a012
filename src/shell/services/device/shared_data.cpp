#include "shell/services/device/shared_data.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "platform/device.h"

namespace Dravix::Shell::SharedData {
namespace {

struct State {
    bool alreadyInit = false;
};

}  // namespace

void Init() {
    if (std::exchange(Engine::PerRun<State>().alreadyInit, true)) return;
    Engine::Log::Info("Shared data won't work since we want to avoid to display a popup to the users");
}

bool CanShareData() {
    return Engine::Service<Platform::Device>().HasPermission("android.permission.WRITE_EXTERNAL_STORAGE");
}

}  // namespace Dravix::Shell::SharedData
