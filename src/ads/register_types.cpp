/*
 * Registers the ad settings, the AppLovin provider and the UI components with the engine's type
 * system, in one call for services and one for components.
 */
#include "ads/register_types.h"

#include "ads/providers/applovin_provider.h"
#include "ads/ui/banner_background_behaviour.h"
#include "ads/ui/in_app_purchase_price_text_setter.h"
#include "ads/ui/rewarded_button_lock.h"
#include "engine/reflect/type_builder.h"

namespace Dravix::Ads {

void RegisterTypes() {
    Engine::Register<AdsConfigProvider, ApplovinMAXConfig, ApplovinProvider>();
    Engine::Register<BannerBackgroundBehaviour, InAppPurchasePriceTextSetter, RewardedButtonLock>();
}

}  // namespace Dravix::Ads
