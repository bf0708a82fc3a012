/*
 * Runs the consent popup as a small state machine: `ActualState` names the page, and `UpdatePage`
 * makes the scene match it. `Init` must come first, as it ties the pages to the popup and fills
 * the dictionary that `UpdatePage` searches. Page clicks come in through `SwitchPage`, while
 * choices and the close leave as events for the provider.
 */
#include "consent/popup/dravix_gdpr_pop_up.h"

#include "consent/popup/gdpr_pop_up_page.h"
#include "engine/core/app.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "shell/core/log/shell_log.h"

namespace Dravix::Consent {

void DravixGDPRPopUp::Describe(Engine::TypeBuilder<DravixGDPRPopUp>& type) {
    // The cast picks the `STATE` overload of `SwitchPage`, which also has one for `int`.
    type.Field("Background", &DravixGDPRPopUp::Background)
        .Field("Pages", &DravixGDPRPopUp::Pages)
        .Field("Fields", &DravixGDPRPopUp::Fields)
        .Field("ActualState", &DravixGDPRPopUp::ActualState)
        .Method("SwitchPage", static_cast<void (DravixGDPRPopUp::*)(STATE)>(&DravixGDPRPopUp::SwitchPage));
}

void DravixGDPRPopUp::Init() {
    // The capture reads the frame rate before the next statement changes it: a game at 30 goes to
    // 60 and gets its 30 back.
    OnPopUpClosed.Add(
        [oldFrameRate = Engine::App::TargetFrameRate()] { Engine::App::SetTargetFrameRate(oldFrameRate); });
    Engine::App::SetTargetFrameRate(60);
    // `emplace` keeps the first page of a state. A second page with the same `PageState` is hidden
    // with the rest but never shown.
    for (const Engine::Ref<GDPRPopUpPage>& page : Pages) pageDictionary.emplace(page->Init(*this), page);
    for (const FieldApplier& field : Fields) field.Replace();
    UpdatePage();
}

void DravixGDPRPopUp::UpdatePage() {
    // All pages go first, so at most one is visible afterwards, whichever was open before.
    for (const Engine::Ref<GDPRPopUpPage>& page : Pages) page->Hide();

    if (ActualState == STATE::NONE || ActualState == STATE::ANYTHING) {
        SetBackgroundStatus(false);
        if (ActualState == STATE::NONE) OnPopUpClosed.Raise();
    } else if (const auto page = pageDictionary.find(ActualState); page != pageDictionary.end()) {
        page->second->Show();
    } else {
        Shell::ShellLog::LogError(Shell::LogSource::GDPR,
                                  "No Page for GDPR popup state : " + Engine::NameOf(ActualState));
    }
}

void DravixGDPRPopUp::SwitchPage(STATE state) {
    // The new state is stored before `UpdatePage`, which reads it from the field.
    if (std::exchange(ActualState, state) != state) UpdatePage();
}

void DravixGDPRPopUp::SetUserConsentValue(CONSENT_TARGET target, CONSENT_TYPE consent) const {
    OnProviderChangedConsent.Raise(target, consent);
}

void DravixGDPRPopUp::SetBackgroundStatus(bool active) const {
    Background->SetActive(active);
}

}  // namespace Dravix::Consent
