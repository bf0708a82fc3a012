/*
 * Gives a popup page its basic behaviour: it shows and hides its own scene object and turns clicks
 * into state changes of the popup. `Init` must run before a page is shown or clicked, since both
 * use `PopupManager`.
 */
#include "consent/popup/gdpr_pop_up_page.h"

#include "consent/popup/dravix_gdpr_pop_up.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Dravix::Consent {

void GDPRPopUpPage::Describe(Engine::TypeBuilder<GDPRPopUpPage>& type) {
    // The clicks are registered as pointers to virtual methods, so an override in a derived page
    // runs without being registered again.
    type.Field("needBackground", &GDPRPopUpPage::needBackground)
        .Field("PageState", &GDPRPopUpPage::PageState)
        .Field("MainClickState", &GDPRPopUpPage::MainClickState)
        .Field("SecondClickState", &GDPRPopUpPage::SecondClickState)
        .Method("MainClick", &GDPRPopUpPage::MainClick)
        .Method("SecondaryClick", &GDPRPopUpPage::SecondaryClick);
}

STATE GDPRPopUpPage::Init(DravixGDPRPopUp& popup) {
    PopupManager = &popup;
    return PageState;
}

void GDPRPopUpPage::Show() {
    Owner().SetActive(true);
    // Set at each showing, because pages differ in this and `Hide` leaves the background alone.
    PopupManager->SetBackgroundStatus(needBackground);
}

void GDPRPopUpPage::Hide() {
    Owner().SetActive(false);
}

void GDPRPopUpPage::MainClick() {
    // With the default `NONE` a click closes the popup.
    PopupManager->SwitchPage(MainClickState);
}

void GDPRPopUpPage::SecondaryClick() {
    PopupManager->SwitchPage(SecondClickState);
}

}  // namespace Dravix::Consent
