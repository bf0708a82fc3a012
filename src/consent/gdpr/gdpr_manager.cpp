/*
 * Settles the player's consent once per run and keeps it in step with analytics and the cache.
 * `Init` builds the provider and either shows the popup or finishes at once. Each choice comes
 * back through the provider's event, goes into `_userData`, and only a real change reaches
 * analytics, the listeners and the cache. A close of the popup queues the reminder, and the first
 * close also ends `Init`.
 */
#include "consent/gdpr/gdpr_manager.h"

#include "analytics/analytics_center.h"
#include "consent/gdpr/gdpr_bridge.h"
#include "consent/gdpr/gdpr_events.h"
#include "consent/gdpr/user_data.h"
#include "consent/popup/dravix_gdpr_provider.h"
#include "engine/reflect/type_builder.h"
#include "shell/core/runtime/main_thread_executor.h"
#include "shell/services/cache/data_cache.h"

namespace Dravix::Consent {

void GDPRManager::Describe(Engine::TypeBuilder<GDPRManager>& type) {
    type.Named("Dravix.Services.ExternalServices.GDPR.GDPRManager");
}

// A missing cache entry gives an empty `UserData`, so the other methods can use `_userData`
// without a null check.
GDPRManager::GDPRManager() : _userData(Shell::DataCache::GetOne<UserData>(CONSENT_CACHE_KEY)) {
    if (!_userData) _userData = std::make_shared<UserData>();
}

Engine::Promise<> GDPRManager::Init() {
    // The provider doubles as the mark that `Init` has run: a second call wires nothing twice.
    if (_provider) return _initPromise;

    _provider = std::make_unique<DravixGDPRProvider>();
    _provider->OnPopUpShown = OnPopUpShown;
    _provider->OnPopUpClosed.Add([this] { OnProviderPopUpClosed(); });
    _provider->OnProviderChangedConsent.Add(
        [this](CONSENT_TARGET key, CONSENT_TYPE consent) { OnUserConsentChanged(key, consent); });
    OnGDPRInitialized.Add([this] { _initPromise.Resolve(); });

    // Comes before the popup, so that a refusal stored in an earlier run holds from the start.
    ApplyAnalyticsConsent();
    IsGDPRNeeded() ? ShowPopUp("Init", false) : FinishInit();
    return _initPromise;
}

bool GDPRManager::IsGDPRNeeded() const {
    return _userData->IsGDPRNeeded();
}

bool GDPRManager::IsGDPRNotFullyAccepted() const {
    return _userData->NotAllAccepted();
}

CONSENT_TYPE GDPRManager::GetUserConsent(const std::string& key) const {
    return _userData->GetConsent(key);
}

void GDPRManager::ShowPopUp(const std::string& location, bool force) {
    // The region is tested before the provider, so outside Europe a call before `Init` returns
    // quietly instead of throwing.
    if (!GDPRBridge::Instance().IsInEurope()) return;
    if (!_provider) throw Engine::NullReferenceError("The consent popup cannot be shown before GDPRManager::Init");
    GDPREvents::PopUpShow(true, location);
    force ? _provider->ReShowPopUp(location) : _provider->ShowInitPopUp(location);
}

void GDPRManager::ClearCache() {
    // The next changed answer writes the whole set in memory back to the cache.
    Shell::DataCache::RemoveOne(CONSENT_CACHE_KEY);
}

void GDPRManager::OnProviderPopUpClosed() {
    CheckIfDisplayNotification();
    OnPopUpClosed.Raise();
    // Pending only on the first close. Later closes raise their event and check the reminder, but
    // do not initialise again.
    if (_initPromise.IsPending()) FinishInit();
}

void GDPRManager::OnUserConsentChanged(CONSENT_TARGET key, CONSENT_TYPE consentType) {
    // Read before `SetConsent` overwrites it. In Europe a first yes is raised as `UNKNOWN`, then
    // `ACCEPTED`; the same yes given again stops at the next line, with no event and no write.
    const CONSENT_TYPE old = GetUserConsent(key);
    if (!_userData->SetConsent(Engine::NameOf(key), consentType)) return;
    ApplyAnalyticsConsent();
    GDPREvents::ConsentChange(key, consentType);
    OnConsentChanged.Raise(key, old, consentType);
    Shell::DataCache::CacheOne(CONSENT_CACHE_KEY, _userData, {.keepOnLogout = true});
}

void GDPRManager::FinishInit() {
    CheckIfDisplayNotification();
    OnGDPRInitialized.Raise();
}

void GDPRManager::CheckIfDisplayNotification() {
    // The answers are read when the queued step runs, not when it is queued, so a choice made in
    // between counts.
    Shell::MainThreadExecutor::ExecuteInUpdate([this] {
        if (IsGDPRNotFullyAccepted()) _provider->ShowNotification();
    });
}

void GDPRManager::ApplyAnalyticsConsent() const {
    Analytics::AnalyticsCenter::SetSendingAllowed(GetUserConsent(CONSENT_TARGET::ANALYTICS) != CONSENT_TYPE::DENIED);
}

}  // namespace Dravix::Consent
