/*
 * Restores the no-ads flag from the data cache, or stores a new record with the flag off.
 */
#include "ads/no_ads_manager.h"

#include "shell/services/cache/data_cache.h"

namespace Dravix::Ads {

void NoAdsCache::Init(const Shell::JSONObject& json) {
    // A null record leaves the flag alone, and a missing key clears it.
    if (!json.IsNullLike()) hasNoAds = json.Has("NoAds") && json["NoAds"].ToBool();
}

void NoAdsManager::Init() {
    _noAdsCache = Shell::DataCache::GetOne<NoAdsCache>(NOADS_DATASTORE);
    if (!_noAdsCache) _noAdsCache = std::make_shared<NoAdsCache>();
    Shell::DataCache::CacheOne(NOADS_DATASTORE, _noAdsCache);
}

}  // namespace Dravix::Ads
