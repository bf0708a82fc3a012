#pragma once

#include <string>

namespace Platform {

/// The plug-in that knows roughly where the device is.
class Geolocation {
public:
    virtual ~Geolocation() = default;

    virtual bool IsInEurope() const = 0;
    /// The country's two letters. Empty when it is not known.
    virtual std::string IsoCode() const = 0;
    /// As in "Europe/Paris".
    virtual std::string TimeZone() const = 0;
};

}  // namespace Platform
