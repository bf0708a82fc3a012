#pragma once

#include <string>

#include "ads/ad_type.h"
#include "analytics/event_parameters.h"

namespace Dravix::Ads {

enum class INIT_STATE { START, FAILED, DONE, RETRY };

inline Engine::EnumNames<INIT_STATE> NamesOf(INIT_STATE) {
    return {"START", "FAILED", "DONE", "RETRY"};
}

/// Reports each step of an ad to analytics, as in "start load rewarded", and keeps the install's count of ads shown.
/// The caller's parameters are added to an event's own, and replace none of them. Times are seconds.
namespace AdsEvents {

using Parameters = Analytics::EventParameters;

inline constexpr const char* CACHE_KEY = "ADS_EVENTS_DATA";

void InitializeAdProvider(INIT_STATE state, const std::string& providerName, Parameters parameters = {});

void StartLoadAd(AD_TYPE type, const Parameters& parameters = {});
void RetryLoadAd(AD_TYPE type, int index, const Parameters& parameters = {});
void SuccessLoadAd(AD_TYPE type, double time, const Parameters& parameters = {});
void FailedLoadAd(AD_TYPE type, const std::string& error, double time, const Parameters& parameters = {});
void TimeoutLoadAd(AD_TYPE type, const Parameters& parameters = {});

void ButtonClickedAd(AD_TYPE type, const std::string& location, const Parameters& parameters = {});
void StartDisplayAd(AD_TYPE type, const std::string& location, const Parameters& parameters = {});
/// Counts the ad. The event's value is the new count.
void SuccessDisplayAd(AD_TYPE type, const std::string& location, const Parameters& parameters = {});
void FailedDisplayAd(AD_TYPE type, const std::string& error, const std::string& location,
                     const Parameters& parameters = {});
void NoFillAd(AD_TYPE type, const std::string& location);
void SkippedAd(AD_TYPE type, const std::string& location, const Parameters& parameters = {});

}  // namespace AdsEvents
}  // namespace Dravix::Ads
