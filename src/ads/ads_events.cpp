/*
 * Turns the steps of an ad's life into analytics events. Most of the public functions fill a Step
 * and pass it to AdsEvent(), which merges the parameters, sends a detailed form to two providers
 * and a shorter one to the other gameplay providers, and then saves the display counts. The counts
 * sit in one per-run object, which reads the cache when it is created and is raised by
 * SuccessDisplayAd().
 */
#include "ads/ads_events.h"

#include <algorithm>
#include <map>

#include "analytics/analytics_center.h"
#include "engine/core/per_run.h"
#include "shell/core/text/ascii.h"
#include "shell/core/utilities/stored_count.h"
#include "shell/services/cache/data_cache.h"

namespace Dravix::Ads {
namespace {

namespace AnalyticsCenter = Analytics::AnalyticsCenter;
using AdsEvents::Parameters;

enum class STATUS { START, FAILED, SUCCESS, RETRY, MISSED };

// Analytics receives these texts as ad_event_status, so they must stay in the order of the enum.
Engine::EnumNames<STATUS> NamesOf(STATUS) {
    return {"start", "failed", "success", "retry", "missed"};
}

enum class ACTION { BUTTON_CLICKED, DISPLAY, LOAD, NO_FILL, SKIPPED };

Engine::EnumNames<ACTION> NamesOf(ACTION) {
    return {"button clicked", "display", "load", "no fill", "skipped"};
}

/// The successful displays of the install.
struct AdCounts {
    AdCounts() {
        const Shell::JSONObject stored = Shell::DataCache::GetJSONObject(AdsEvents::CACHE_KEY);
        for (const AD_TYPE type : {AD_TYPE::REWARDED, AD_TYPE::INTERSTITIAL}) {
            byType[type] = Shell::SoundCount(stored[Key(type)].ToInt());
        }
    }

    void Save() const {
        const Shell::JSONObject record;
        for (const auto& [type, count] : byType) record.Add(Key(type), count);
        // The counts belong to the install and not to a user, so they have to outlive a logout.
        Shell::DataCache::CacheJSONObject(AdsEvents::CACHE_KEY, record, {.keepOnLogout = true});
    }

    // Keeps the upper-case name, as in "REWARDED count", while the user property in
    // SuccessDisplayAd() is "rewarded count". Changing the text here would cut the link to counts
    // already stored.
    static std::string Key(AD_TYPE type) { return Engine::NameOf(type) + " count"; }

    std::map<AD_TYPE, int> byType;
};

// What sets one event apart from another. The parameters in own outrank the caller's, and value
// stays 1 unless the event carries a count.
struct Step {
    const char* name;
    STATUS status;
    ACTION action;
    std::string location = {};
    Parameters own = {};
    int value = 1;
};

std::string TypeText(AD_TYPE type) {
    return Shell::ToLower(Engine::NameOf(type));
}

// The cast drops the fraction, so 1.2345 seconds become 1234.
int Milliseconds(double seconds) {
    return static_cast<int>(seconds * 1000);
}

void AdsEvent(AD_TYPE type, const Step& step, const Parameters& extra) {
    Parameters base = step.own;
    if (!step.location.empty()) base["location"] = step.location;
    for (const auto& [key, value] : extra) {
        // With an own "error" of "x", a caller's "error" of "y" is dropped, while its other keys
        // are added.
        if (!base.contains(key)) base[key] = value;
    }
    // Copied after the merge, so the three keys below overwrite any of the same name that the
    // caller passed.
    Parameters full = base;
    full["ad_event_status"] = Engine::NameOf(step.status);
    full["ad_event_action"] = Engine::NameOf(step.action);
    full["ad_type"] = TypeText(type);

    const Analytics::ProviderNames detailed{Analytics::ProvidersNaming::AMPLITUDE,
                                            Analytics::ProvidersNaming::G_TELVANTI};
    Analytics::ProviderNames others = AnalyticsCenter::GetGamePlayProviders();
    // The detailed providers leave the gameplay list, so that none of them gets both forms.
    for (const std::string& provider : detailed) std::erase(others, provider);

    const std::string name = step.name + (" " + TypeText(type));
    // Both forms tell of one step, which the center counts once.
    AnalyticsCenter::SendEvent(name, static_cast<float>(step.value), {{detailed, full}, {others, base}});
    Engine::PerRun<AdCounts>().Save();
}

}  // namespace

// The parameters are a copy that is written to directly, so the two keys below replace the
// caller's. This event has one form for all gameplay providers and leaves the counts alone.
void AdsEvents::InitializeAdProvider(INIT_STATE state, const std::string& providerName, Parameters parameters) {
    parameters["state"] = Engine::NameOf(state);
    parameters["provider name"] = providerName;
    AnalyticsCenter::SendGamePlayEvent("initialize ad provider", 1, parameters);
}

void AdsEvents::StartLoadAd(AD_TYPE type, const Parameters& parameters) {
    AdsEvent(type, {"start load", STATUS::START, ACTION::LOAD}, parameters);
}

void AdsEvents::RetryLoadAd(AD_TYPE type, int index, const Parameters& parameters) {
    AdsEvent(type, {"retry load", STATUS::RETRY, ACTION::LOAD, {}, {{"index", index}}}, parameters);
}

void AdsEvents::SuccessLoadAd(AD_TYPE type, double time, const Parameters& parameters) {
    const Parameters own{{"response time", Milliseconds(time)}};
    AdsEvent(type, {"success load", STATUS::SUCCESS, ACTION::LOAD, {}, own}, parameters);
}

void AdsEvents::FailedLoadAd(AD_TYPE type, const std::string& error, double time, const Parameters& parameters) {
    const Parameters own{{"error", error}, {"response time", Milliseconds(time)}};
    AdsEvent(type, {"failed load", STATUS::FAILED, ACTION::LOAD, {}, own}, parameters);
}

void AdsEvents::TimeoutLoadAd(AD_TYPE type, const Parameters& parameters) {
    AdsEvent(type, {"timeout load", STATUS::FAILED, ACTION::LOAD}, parameters);
}

void AdsEvents::ButtonClickedAd(AD_TYPE type, const std::string& location, const Parameters& parameters) {
    AdsEvent(type, {"button clicked", STATUS::START, ACTION::BUTTON_CLICKED, location}, parameters);
}

void AdsEvents::StartDisplayAd(AD_TYPE type, const std::string& location, const Parameters& parameters) {
    AdsEvent(type, {"start display", STATUS::START, ACTION::DISPLAY, location}, parameters);
}

void AdsEvents::SuccessDisplayAd(AD_TYPE type, const std::string& location, const Parameters& parameters) {
    // Raised before the event is built, so that both the value sent and the record saved by
    // AdsEvent() include this ad. A count of 7 becomes 8, and 8 is sent.
    const int count = ++Engine::PerRun<AdCounts>().byType[type];
    AnalyticsCenter::SetUserProperty(TypeText(type) + " count", count);
    AdsEvent(type, {"success display", STATUS::SUCCESS, ACTION::DISPLAY, location, {}, count}, parameters);
}

void AdsEvents::FailedDisplayAd(AD_TYPE type, const std::string& error, const std::string& location,
                                const Parameters& parameters) {
    AdsEvent(type, {"failed display", STATUS::FAILED, ACTION::DISPLAY, location, {{"error", error}}}, parameters);
}

void AdsEvents::NoFillAd(AD_TYPE type, const std::string& location) {
    AdsEvent(type, {"no fill", STATUS::MISSED, ACTION::NO_FILL, location}, {});
}

void AdsEvents::SkippedAd(AD_TYPE type, const std::string& location, const Parameters& parameters) {
    AdsEvent(type, {"skipped", STATUS::START, ACTION::SKIPPED, location}, parameters);
}

}  // namespace Dravix::Ads
