/*
 * Sets up a run's desktop services in one pass: the device and location are loaded first and then
 * adjusted by the options, and the rest are built from the options or need none.
 */
#include "platform/desktop/desktop_services.h"

#include "engine/reflect/type_builder.h"
#include "platform/desktop/desktop_analytics.h"
#include "platform/desktop/desktop_browser.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_geolocation.h"
#include "platform/desktop/desktop_mediation_sdk.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_rating_dialog.h"
#include "platform/desktop/test_ad_card.h"

namespace Platform {

void ProvideDesktopServices(const DesktopOptions& options) {
    DesktopDevice& device = DesktopDevice::Provide();
    if (options.staff) device.installMode = InstallMode::DeveloperBuild;

    DesktopGeolocation& location = DesktopGeolocation::Provide();
    // Only ever switches Europe on. With the option off, the resource's verdict or the time zone
    // decides.
    if (options.europe) location.inEurope = true;
    // A zone from the resource comes before the machine's. Without the option an empty zone stays
    // empty, so the result does not depend on where the program runs.
    if (options.usesTimeZone && location.timeZone.empty()) location.timeZone = DesktopGeolocation::MachineTimeZone();

    // The ad and rating services create these cards from templates later, so their types are
    // registered here, once for the run.
    Engine::Register<RatingCard, TestAdCard>();
    Engine::Provide<Browser>(std::make_shared<DesktopBrowser>(options.opensBrowser));
    Engine::Provide<MediationSdk>(std::make_shared<DesktopMediationSdk>(options.adFailures));
    Engine::Provide<Notifications>(std::make_shared<DesktopNotifications>());
    Engine::Provide<RatingDialog>(std::make_shared<DesktopRatingDialog>());
    ProvideDesktopAnalytics();
}

}  // namespace Platform
