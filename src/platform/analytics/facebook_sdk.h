#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/analytics_value.h"

namespace Platform {

/// The Facebook SDK. It calls back on the main thread.
class FacebookSdk {
public:
    using GraphParameters = std::map<std::string, std::string>;

    struct GraphResult {
        bool cancelled = false;
        std::string error = {};  ///< Empty when there was none.
        bool hasDictionary = false;
        std::string rawText = {};
    };

    virtual ~FacebookSdk() = default;

    /// `onComplete` comes later, whether the start has succeeded or not. `onHideGame` hears whether the game is
    /// shown: the SDK hides it behind its own views.
    virtual void Init(std::function<void()> onComplete, std::function<void(bool)> onHideGame) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    virtual void LogAppEvent(const std::string& name, float value, const AnalyticsParameters& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currency, const AnalyticsParameters& parameters) = 0;

    /// Answers with the access token, or with nothing when the user has not logged in.
    virtual void LogIn(const std::vector<std::string>& readPermissions,
                       std::function<void(const std::optional<std::string>&)> onAnswer) = 0;
    virtual void LogOut() = 0;

    virtual void GraphGet(const std::string& route, const GraphParameters& parameters,
                          std::function<void(const GraphResult&)> onAnswer) = 0;
};

}  // namespace Platform
