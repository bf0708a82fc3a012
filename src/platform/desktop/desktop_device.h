/*
 * Holds the facts as public fields, which the resource fills and the desktop's set-up may change,
 * and answers the `Device` interface from them. The getters compute nothing and keep no state of
 * their own, so a field is the one place to change a fact.
 */
#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "platform/device.h"

namespace Platform {

/// Stands in for a phone with the facts of the resource "Device/DeviceFacts".
class DesktopDevice final : public Device, public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<DesktopDevice>& type);

    /// Makes the resource the run's `Device`. What is changed in the result shows at once.
    static DesktopDevice& Provide();

    // These initial values are what a device has when no resource has filled it.
    std::string productName = "Holmira";
    std::string companyName = "Dravix";
    std::string bundleId = "com.dravix.holmira";
    std::string appVersion = "1.0.0";
    // `ProvideDesktopServices` overwrites this with `DeveloperBuild` for a staff run, whatever the
    // resource says.
    InstallMode installMode = InstallMode::Store;
    std::string model = "Desktop";
    std::string uniqueIdentifier = "desktop";
    SystemLanguage language = SystemLanguage::English;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    // Left empty, it makes the request answer with tracking disabled.
    std::string advertisingId;
    std::vector<std::string> permissions;

    // The text getters return copies, so a string that a caller has kept does not follow a later
    // change of the field.
    std::string ProductName() const override { return productName; }
    std::string CompanyName() const override { return companyName; }
    std::string BundleId() const override { return bundleId; }
    std::string AppVersion() const override { return appVersion; }
    InstallMode GetInstallMode() const override { return installMode; }
    std::string Model() const override { return model; }
    std::string UniqueIdentifier() const override { return uniqueIdentifier; }
    SystemLanguage Language() const override { return language; }
    NetworkReachability Reachability() const override { return reachability; }
    Engine::Promise<AdvertisingIdentifier> RequestAdvertisingIdentifier() const override;
    bool HasPermission(std::string_view permission) const override;
};

}  // namespace Platform
