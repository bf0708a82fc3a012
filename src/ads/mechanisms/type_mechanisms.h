#pragma once

#include "ads/mechanisms/ad_type_mechanism.h"

namespace Dravix::Ads {

/// Its display counts as a success only when the reward arrives, which the ads manager reports.
class RewardedTypeMechanism final : public AdTypeMechanism {
public:
    explicit RewardedTypeMechanism(IAdsProvider& provider);
};

/// Its display counts as a success when it closes without an error.
class InterstitialTypeMechanism final : public AdTypeMechanism {
public:
    explicit InterstitialTypeMechanism(IAdsProvider& provider);

private:
    void OnAdClosed(const std::string& error) override;
};

/// A banner stays ready while it is shown, and its display lasts until it is hidden.
class BannerTypeMechanism final : public AdTypeMechanism {
public:
    explicit BannerTypeMechanism(IAdsProvider& provider);

    /// Waits for the load however long it takes, and never with a loading screen.
    Engine::Promise<bool> DisplayAd(const std::string& location, bool loadingScreen) override;

private:
    void Show(IAdsProvider& provider);
    void HideOnceLoaded(IAdsProvider& provider);
    void OnAdClosed(const std::string& error) override;
};

}  // namespace Dravix::Ads
