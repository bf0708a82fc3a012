#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Dravix::Ads {

/// The price label of a store product. There are no in-app purchases, so it only says so.
class InAppPurchasePriceTextSetter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<InAppPurchasePriceTextSetter>& type);

    std::string inAppName;  ///< The store's product id.
    std::string defaultPriceText;

    /// Writes into the label beside it, if there is one.
    void SetText(std::string text);

private:
    void OnEnable() override { SetText("KV_IAP Disabled or QZP_IAP not imported"); }
};

}  // namespace Dravix::Ads
