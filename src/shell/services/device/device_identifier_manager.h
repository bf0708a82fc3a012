#pragma once

#include <optional>
#include <string>

#include "shell/core/singletons/singleton.h"

namespace Dravix::Shell {

/// The identifier by which the studio's apps would know one device. It needs `SharedData`, so Android has none.
class DeviceIdentifierManager final : public Singleton<DeviceIdentifierManager> {
public:
    DeviceIdentifierManager();

    static bool CanUseDeviceIdentifier() { return false; }

    /// Nothing, with a warning: ask `CanUseDeviceIdentifier` first.
    static std::optional<std::string> GetDeviceIdentifier();

    bool CanUseLocalStorage() const;
};

}  // namespace Dravix::Shell
