/*
 * Turns the toggles and clicks of the consent pages into answers for the four targets. The pages
 * share `Report`, which sends every answer through the popup, and then leave by a state change.
 * Answers must go out before that change: it may close the popup, and the manager then checks for
 * refusals and may finish its `Init`.
 */
#include "consent/popup/toggle_pages.h"

#include "consent/gdpr/gdpr_manager.h"
#include "consent/popup/dravix_gdpr_pop_up.h"
#include "consent/popup/toggle_button.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

namespace Dravix::Consent {

using enum CONSENT_TYPE;

void GDPRTogglePage::Describe(Engine::TypeBuilder<GDPRTogglePage>& type) {
    type.Base<GDPRPopUpPage>()
        .Field("YearOldToggle", &GDPRTogglePage::YearOldToggle)
        .Field("AgreeToggle", &GDPRTogglePage::AgreeToggle)
        .Field("AdsToggle", &GDPRTogglePage::AdsToggle)
        .Field("AnalyticsToggle", &GDPRTogglePage::AnalyticsToggle);
}

void GDPRTogglePage::Report(bool ads, bool analytics) const {
    // The target comes from the toggle's `id`, not from the field's name, so all four toggles must
    // be set even if the page never shows them. `Report(true, false)` accepts three targets and
    // denies that of `AnalyticsToggle`.
    PopupManager->SetUserConsentValue(YearOldToggle->id, ACCEPTED);
    PopupManager->SetUserConsentValue(AgreeToggle->id, ACCEPTED);
    PopupManager->SetUserConsentValue(AdsToggle->id, ads ? ACCEPTED : DENIED);
    PopupManager->SetUserConsentValue(AnalyticsToggle->id, analytics ? ACCEPTED : DENIED);
}

void GDPRFirstSurePage::Describe(Engine::TypeBuilder<GDPRFirstSurePage>& type) {
    type.Base<GDPRTogglePage>();
}

void GDPRFirstSurePage::MainClick() {
    Report(true, true);
    GDPRPopUpPage::MainClick();
}

void GDPRFirstPage::Describe(Engine::TypeBuilder<GDPRFirstPage>& type) {
    type.Base<GDPRFirstSurePage>().Field("AcceptButton", &GDPRFirstPage::AcceptButton);
}

STATE GDPRFirstPage::Init(DravixGDPRPopUp& popup) {
    YearOldToggle->OnChangedValue.Add(this, &GDPRFirstPage::ChangedToggle);
    // Any click on either toggle tests the button again.
    AgreeToggle->OnChangedValue.Add(this, &GDPRFirstPage::ChangedToggle);
    return GDPRPopUpPage::Init(popup);
}

void GDPRFirstPage::Show() {
    GDPRPopUpPage::Show();
    YearOldToggle->SetStatus(true);
    AgreeToggle->SetStatus(true);
    // Called by hand, because `SetStatus` raises no event and the button would otherwise keep its
    // state from the last opening.
    ChangedToggle();
}

void GDPRFirstPage::ChangedToggle() {
    AcceptButton->interactable = YearOldToggle->IsEnabled && AgreeToggle->IsEnabled;
}

void GDPRChooseConsentPage::Describe(Engine::TypeBuilder<GDPRChooseConsentPage>& type) {
    type.Base<GDPRTogglePage>().Field("BackButton", &GDPRChooseConsentPage::BackButton);
}

STATE GDPRChooseConsentPage::Init(DravixGDPRPopUp& popup) {
    // Decided once, when the popup is made: hidden in Europe with no answer stored, shown
    // otherwise.
    BackButton->SetActive(!GDPRManager::Instance().IsGDPRNeeded());
    return GDPRPopUpPage::Init(popup);
}

void GDPRChooseConsentPage::Show() {
    GDPRPopUpPage::Show();
    for (const Engine::Ref<ToggleButton>& toggle : {AdsToggle, AnalyticsToggle}) {
        const CONSENT_TYPE given = GDPRManager::Instance().GetUserConsent(toggle->id);
        // For an unknown answer the toggle stays as it was. Otherwise only `ACCEPTED` ticks it.
        if (given != UNKNOWN) toggle->SetStatus(given == ACCEPTED);
    }
}

void GDPRChooseConsentPage::MainClick() {
    // The answers are reported before any confirmation page. With ads on and analytics off, the
    // refusal is already out when the next line leads to `SURE` instead of `MainClickState`.
    Report(AdsToggle->IsEnabled, AnalyticsToggle->IsEnabled);
    if (!AdsToggle->IsEnabled || !AnalyticsToggle->IsEnabled) return PopupManager->SwitchPage(STATE::SURE);
    BackButton->SetActive(true);
    GDPRPopUpPage::MainClick();
}

}  // namespace Dravix::Consent
