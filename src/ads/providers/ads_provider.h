#pragma once

#include <map>
#include <memory>
#include <string>

#include "ads/ad_type.h"
#include "ads/ads_delegate.h"

namespace Dravix::Ads {

class AdsConfigProvider;
class AdsConfigTemplate;
class AdsManager;
class AdTypeMechanism;

/// One mediation service, as the ads manager drives it. A load answers with its type's "Loaded". A display answers with
/// "Started" and later "Closed", or only with "Closed" and an error. The manager finds it among the registered types.
class IAdsProvider : public AdsDelegate::AdTypeEvents {
public:
    virtual ~IAdsProvider() = default;

    AdsDelegate::ProviderInitialized ProviderInitialized;
    Engine::Event<> RewardedRewarded;  ///< Before or after the ad's close.

    virtual std::string Name() const = 0;
    virtual bool IsReady() const = 0;
    virtual void Init(const AdsManager& managerInstance) = 0;
    virtual void SetUserConsent(bool consent) = 0;

    virtual void LoadInterstitial() = 0;
    virtual void LoadRewarded() = 0;
    virtual void LoadBanner() = 0;
    virtual void DisplayInterstitial() = 0;
    virtual void DisplayRewarded() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;

    /// The first of each type stays. It must live as long as the provider.
    void RegisterMechanism(AdTypeMechanism& mechanism);

protected:
    void SetupConfigurations(const AdsManager& manager);

    const AdsConfigProvider* GenericConfiguration = nullptr;
    std::shared_ptr<AdsConfigTemplate> SpecificConfiguration;  ///< Null when the settings are another service's.
    std::map<AD_TYPE, AdTypeMechanism*> _mechanisms;
};

}  // namespace Dravix::Ads
