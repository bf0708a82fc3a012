#pragma once

#include <memory>

#include "engine/core/event.h"
#include "shell/core/json/json_based_class.h"
#include "shell/core/singletons/singleton.h"

namespace Dravix::Ads {

/// The stored no-ads flag.
class NoAdsCache final : public Shell::JSONBasedClass {
public:
    bool hasNoAds = false;

    void Init(const Shell::JSONObject& json) override;
    Shell::JSONObject ToJSON() const override { return {{"NoAds", hasNoAds}}; }
};

/// Knows whether the player is free of interstitials and banners. Rewarded ads are never blocked.
class NoAdsManager final : public Shell::Singleton<NoAdsManager> {
public:
    static constexpr const char* NOADS_DATASTORE = "NoAdsDataStore";

    NoAdsManager() { Init(); }

    static bool IsNoAdsEnabled() { return Instance()._noAdsCache->hasNoAds; }

    /// Loads the record, and writes it back so that it exists.
    void Init();

    Engine::Event<> OnNoAdsEnabled;

private:
    std::shared_ptr<NoAdsCache> _noAdsCache;
};

}  // namespace Dravix::Ads
