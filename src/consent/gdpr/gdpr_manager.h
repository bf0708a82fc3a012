#pragma once

#include <memory>
#include <string>

#include "consent/gdpr/pop_up_provider.h"
#include "engine/core/promise.h"
#include "engine/reflect/describe.h"
#include "shell/core/singletons/sole_instance.h"

namespace Dravix::Consent {

class UserData;

/// Keeps the player's consent, and asks for it in Europe while nothing is stored. Elsewhere all but a stored refusal
/// reads as accepted.
class GDPRManager final : public Shell::SoleInstance<GDPRManager> {
public:
    static constexpr const char* CONSENT_CACHE_KEY = "consent_key_cache";

    static void Describe(Engine::TypeBuilder<GDPRManager>& type);

    GDPRManager();

    Engine::Event<CONSENT_TARGET, CONSENT_TYPE, CONSENT_TYPE> OnConsentChanged;  ///< With the old answer, then the new.
    Engine::Event<> OnGDPRInitialized;
    PopUpShownEvent OnPopUpShown;  ///< Only those who listen before `Init` hear it.
    Engine::Event<> OnPopUpClosed;

    /// Resolves when consent is settled: at once, or when the popup first closes. Later calls give the same promise.
    Engine::Promise<> Init();

    bool IsGDPRNeeded() const;
    bool IsGDPRNotFullyAccepted() const;
    CONSENT_TYPE GetUserConsent(CONSENT_TARGET target) const { return GetUserConsent(Engine::NameOf(target)); }
    CONSENT_TYPE GetUserConsent(const std::string& key) const;

    /// Only in Europe, where it throws before `Init`. Forced, the popup opens on its page of choices.
    void ShowPopUp(const std::string& location, bool force = true);

    /// Removes the stored answers. Those in memory stay.
    void ClearCache();

private:
    void OnProviderPopUpClosed();
    void OnUserConsentChanged(CONSENT_TARGET key, CONSENT_TYPE consentType);
    void FinishInit();
    void CheckIfDisplayNotification();
    void ApplyAnalyticsConsent() const;

    std::shared_ptr<UserData> _userData;
    std::unique_ptr<IPopUpProvider> _provider;
    Engine::Promise<> _initPromise;
};

}  // namespace Dravix::Consent
