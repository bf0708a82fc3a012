#pragma once

#include <string>

#include "engine/core/event.h"

/// The events of the ads. In each that carries an error, an empty one means success.
namespace Dravix::Ads::AdsDelegate {

using ProviderInitialized = Engine::Event<bool>;
using AdLoaded = Engine::Event<std::string>;
using AdShown = Engine::Event<>;
using AdClosed = Engine::Event<std::string>;

/// What the provider raises, and the ads manager and the facade raise again.
struct AdTypeEvents {
    AdLoaded InterstitialLoaded;
    AdShown InterstitialStarted;
    AdClosed InterstitialClosed;
    AdLoaded RewardedLoaded;
    AdShown RewardedStarted;
    AdClosed RewardedClosed;
    AdLoaded BannerLoaded;
    AdShown BannerShown;
    AdClosed BannerHidden;
};

struct ManagerEvents : AdTypeEvents {
    Engine::Event<std::string> RewardedRewarded;  ///< With the location, once the reward has been paid.
};

}  // namespace Dravix::Ads::AdsDelegate
