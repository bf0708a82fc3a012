/*
 * Hands the consent types to the engine's type registry: settings and widgets, then popup pages,
 * then reminders and rating.
 */
#include "consent/register_types.h"

#include "consent/gdpr/gdpr_config.h"
#include "consent/popup/dravix_gdpr_pop_up.h"
#include "consent/popup/toggle_button.h"
#include "consent/popup/toggle_pages.h"
#include "consent/popup/url_link_behaviour.h"
#include "consent/rating/rating_pop_up.h"
#include "consent/reminders/local_notification_handler.h"
#include "engine/reflect/type_builder.h"

namespace Dravix::Consent {

// Only the types written here are passed on. `GDPRTogglePage`, which serves as a base, is not
// among them.
void RegisterTypes() {
    Engine::Register<GDPRConfig, DravixGDPRPopUp, ToggleButton, URLLinkBehaviour>();
    Engine::Register<GDPRPopUpPage, GDPRFirstPage, GDPRFirstSurePage, GDPRChooseConsentPage>();
    Engine::Register<LocalNotificationHandler, RatingSettings>();
}

}  // namespace Dravix::Consent
