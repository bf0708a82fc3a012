/*
 * Declares the provider that connects the ads manager to the mediation SDK, with its settings and
 * its start-up state.
 */
#pragma once

#include "ads/providers/ads_provider.h"
#include "ads/providers/applovin_max_config.h"
#include "platform/mediation_sdk.h"

namespace Dravix::Ads {

/// Drives the platform's `MediationSdk`.
class ApplovinProvider final : public IAdsProvider {
public:
    static void Describe(Engine::TypeBuilder<ApplovinProvider>& type);

    // Shares the name of the settings class, which is how SetupConfigurations matches the two.
    std::string Name() const override { return ApplovinMAXConfig::kName; }
    bool IsReady() const override { return _isReady; }
    void Init(const AdsManager& managerInstance) override;
    /// The SDK is told when it has started, and not again.
    void SetUserConsent(bool consent) override { _userConsent = consent; }

    void LoadInterstitial() override;
    void LoadRewarded() override;
    void LoadBanner() override;
    void DisplayInterstitial() override;
    void DisplayRewarded() override;
    void DisplayBanner() override;
    void HideBanner() override;

private:
    void ListenToSdk();
    void OnInitCallback(Platform::MediationSdk::ConsentDialogState consentDialog);

    // Never null: Init replaces it only when it finds settings of this type.
    std::shared_ptr<ApplovinMAXConfig> _config = std::make_shared<ApplovinMAXConfig>();  ///< Empty until `Init`.
    bool _userConsent = false;
    // Turned on by the SDK's start-up callback, not by Init returning.
    bool _isReady = false;
};

}  // namespace Dravix::Ads
