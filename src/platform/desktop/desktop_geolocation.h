#pragma once

#include <optional>

#include "engine/content/asset.h"
#include "platform/geolocation.h"

namespace Platform {

/// Judges where the device is by its time zone, unless the resource "Device/Location" says otherwise.
class DesktopGeolocation final : public Geolocation, public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<DesktopGeolocation>& type);

    /// Makes the resource the run's `Geolocation`. What is changed in the result shows at once.
    static DesktopGeolocation& Provide();

    /// That of the variable TZ, or else of the system. Empty when neither has a name.
    static std::string MachineTimeZone();

    std::optional<bool> inEurope;
    std::string timeZone;

    bool IsInEurope() const override;
    std::string IsoCode() const override;
    std::string TimeZone() const override { return timeZone; }
};

}  // namespace Platform
