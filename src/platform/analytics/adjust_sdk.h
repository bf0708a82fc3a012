/*
 * Defines the interface through which the program drives the Adjust SDK, apart from any platform's
 * implementation. AttachTo prepares the host object, Launch then starts the SDK with a Config, and
 * TrackEvent reports one Event at a time.
 */
#pragma once

#include <string>

#include "platform/analytics/analytics_value.h"

namespace Engine {
// A declaration is enough here, since the interface only passes the object by reference.
class SceneObject;
}

namespace Platform {

/// The Adjust attribution SDK.
class AdjustSdk {
public:
    enum class Environment { Sandbox, Production };

    struct Config {
        std::string appToken;
        // Production has to be chosen explicitly; a Config left as it is means the sandbox.
        Environment environment = Environment::Sandbox;
        bool verboseLog = false;
        bool sendInBackground = false;
        bool eventBuffering = false;
        bool launchDeferredDeepLinks = false;
    };

    struct Event {
        std::string token;
        AnalyticsParameters callbackParameters;
        double revenue = 0;
        std::string currency;
        std::string transactionId;
    };

    virtual ~AdjustSdk() = default;

    /// Puts the SDK's component on the object, set to wait for `Launch`.
    virtual void AttachTo(Engine::SceneObject& host) = 0;
    virtual void Launch(const Config& config) = 0;
    virtual bool IsEnabled() const = 0;
    virtual void TrackEvent(const Event& event) = 0;
};

}  // namespace Platform
