#pragma once

#include <string>

#include "shell/core/singletons/singleton.h"

namespace Dravix::Consent {

/// Where the device is, for a tool that has no plug-in to ask: it assumes Europe, to be safe.
class EditorGDPRBridge {
public:
    virtual ~EditorGDPRBridge() = default;

    virtual bool IsInEurope() const;
    virtual std::string GetIsoCode() const;
    virtual std::string GetTimeZone() const;
};

/// Asks the platform's `Geolocation` plug-in, anew at every call.
class AndroidGDPRBridge : public EditorGDPRBridge {
public:
    bool IsInEurope() const override;
    std::string GetIsoCode() const override;
    std::string GetTimeZone() const override;
};

/// The bridge that the game uses.
class GDPRBridge final : public AndroidGDPRBridge, public Shell::Singleton<GDPRBridge> {};

}  // namespace Dravix::Consent
