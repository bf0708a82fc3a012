/*
 * Reports the consent popup and the player's answers to analytics.
 */
#include "consent/gdpr/gdpr_events.h"

#include "analytics/analytics_center.h"

namespace Dravix::Consent {

using namespace Analytics;

void GDPREvents::PopUpShow(bool isCustom, const std::string& location) {
    AnalyticsCenter::SendGamePlayEvent("show popup GDPR", 1, {{"custom", isCustom}, {"location", location}});
}

void GDPREvents::ConsentChange(CONSENT_TARGET target, CONSENT_TYPE value) {
    // Denying ADS sends "set consent GDPR ADS" with consent "DENIED", then sets the property "gdpr
    // consent ADS" to "DENIED". Renaming an enum name would change all three.
    AnalyticsCenter::SendEvent("set consent GDPR " + Engine::NameOf(target),
                               AnalyticsCenter::GetGamePlayProviders(ProvidersNaming::AMPLITUDE), 1,
                               {{"consent", Engine::NameOf(value)}});
    AnalyticsCenter::SetUserProperty("gdpr consent " + Engine::NameOf(target), Engine::NameOf(value));
}

}  // namespace Dravix::Consent
