#pragma once

#include <string>

namespace Engine {
class SceneObject;
}

namespace Platform {

/// The GameAnalytics SDK.
class GameAnalyticsSdk {
public:
    /// A purchase on Google Play.
    struct BusinessEvent {
        std::string currency;
        int amount = 0;  ///< In cents.
        std::string itemType;
        std::string itemId;
        std::string cartType;
        std::string receipt;
        std::string signature;
    };

    virtual ~GameAnalyticsSdk() = default;

    /// Puts the SDK's component and its special-events component on the object.
    virtual void AttachTo(Engine::SceneObject& host) = 0;
    virtual void Initialize() = 0;
    virtual void NewDesignEvent(const std::string& name, float value) = 0;
    virtual void NewBusinessEvent(const BusinessEvent& event) = 0;
};

}  // namespace Platform
