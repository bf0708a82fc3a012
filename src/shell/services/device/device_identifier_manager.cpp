#include "shell/services/device/device_identifier_manager.h"

#include "engine/core/log.h"
#include "shell/services/device/shared_data.h"

namespace Dravix::Shell {

DeviceIdentifierManager::DeviceIdentifierManager() {
    SharedData::Init();
}

std::optional<std::string> DeviceIdentifierManager::GetDeviceIdentifier() {
    Engine::Log::Warning("The device identifier is not supported on Android or on smurves accounts.");
    return std::nullopt;
}

bool DeviceIdentifierManager::CanUseLocalStorage() const {
    return SharedData::CanShareData();
}

}  // namespace Dravix::Shell
