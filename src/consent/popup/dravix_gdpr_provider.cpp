/*
 * Puts the consent popup behind the provider interface. Each way of showing it first makes sure
 * that the popup exists, then moves it to a page through `SwitchPage`. The popup's own events are
 * passed on as the provider's, which is how choices and closes reach the manager.
 */
#include "consent/popup/dravix_gdpr_provider.h"

#include "consent/gdpr/gdpr_config.h"
#include "consent/popup/dravix_gdpr_pop_up.h"
#include "shell/core/log/shell_log.h"

namespace Dravix::Consent {

void DravixGDPRProvider::ShowInitPopUp(const std::string& location) {
    TestShow();
    OnPopUpShown.Raise(location, false, Name());
    // A fresh popup with the default state is already on this page, and the call does nothing. It
    // matters for a kept popup that was closed and stands at `NONE`.
    if (_popupInstance) _popupInstance->SwitchPage(STATE::FIRST_OPEN);
}

void DravixGDPRProvider::ReShowPopUp(const std::string& location) {
    TestShow();
    OnPopUpShown.Raise(location, true, Name());
    if (_popupInstance) _popupInstance->SwitchPage(STATE::CONSENT_CHOICE);
}

void DravixGDPRProvider::ShowNotification() {
    // This may be the first need for the popup: with a refusal stored, `Init` of the manager shows
    // no popup, only this reminder.
    TestShow();
    if (_popupInstance) _popupInstance->SwitchPage(STATE::NOTIFICATION);
}

void DravixGDPRProvider::TestShow() {
    if (_popupInstance) return;
    const Engine::Template<DravixGDPRPopUp>& popUpTemplate = GDPRConfig::Instance().PopUpTemplate;
    if (!popUpTemplate) {
        return Shell::ShellLog::LogError(Shell::LogSource::GDPR, "No GDPR popup selected in the GDPRConfig!");
    }
    _popupInstance = &popUpTemplate.Instantiate();
    _popupInstance->Owner().KeepAcrossScenes();
    _popupInstance->Init();
    // Both handlers hold `this`, so the provider must outlive the popup, which stays alive across
    // scenes.
    _popupInstance->OnPopUpClosed.Add([this] { OnPopUpClosed.Raise(); });
    _popupInstance->OnProviderChangedConsent.Add(
        [this](CONSENT_TARGET key, CONSENT_TYPE consent) { OnProviderChangedConsent.Raise(key, consent); });
}

}  // namespace Dravix::Consent
