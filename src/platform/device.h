#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/promise.h"
#include "platform/system_language.h"

namespace Platform {

/// How the app came onto the device.
enum class InstallMode { Unknown, Store, DeveloperBuild, AdHoc, Enterprise, Editor };

inline Engine::EnumNames<InstallMode> NamesOf(InstallMode) {
    return {"Unknown", "Store", "DeveloperBuild", "AdHoc", "Enterprise", "Editor"};
}

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

inline Engine::EnumNames<NetworkReachability> NamesOf(NetworkReachability) {
    return {"NotReachable", "ReachableViaCarrierDataNetwork", "ReachableViaLocalAreaNetwork"};
}

struct AdvertisingIdentifier {
    std::string id;  ///< Empty when the device has none.
    bool trackingEnabled = false;
    std::string error;
};

/// What the system knows of the installed app and of the device: `Engine::Service<Platform::Device>()`.
class Device {
public:
    virtual ~Device() = default;

    virtual std::string ProductName() const = 0;
    virtual std::string CompanyName() const = 0;
    virtual std::string BundleId() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual InstallMode GetInstallMode() const = 0;

    virtual std::string Model() const = 0;
    virtual std::string UniqueIdentifier() const = 0;
    virtual SystemLanguage Language() const = 0;
    virtual NetworkReachability Reachability() const = 0;

    /// Never rejects: a failure is in the answer's `error`.
    virtual Engine::Promise<AdvertisingIdentifier> RequestAdvertisingIdentifier() const = 0;

    /// Whether the user has granted a runtime permission. It never asks for one.
    virtual bool HasPermission(std::string_view permission) const = 0;
};

}  // namespace Platform
