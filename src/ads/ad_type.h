/*
 * Lists the kinds of ad and gives each its text name, in matching order.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace Dravix::Ads {

enum class AD_TYPE { REWARDED, INTERSTITIAL, BANNER, CROSS_PROMO };

inline Engine::EnumNames<AD_TYPE> NamesOf(AD_TYPE) {
    return {"REWARDED", "INTERSTITIAL", "BANNER", "CROSS_PROMO"};
}

}  // namespace Dravix::Ads
