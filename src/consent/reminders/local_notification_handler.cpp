/*
 * Schedules the game's reminders when the player leaves and takes them back when the player
 * returns. Pause and quit both lead to `SendLocalNotifications`, which rebuilds the whole schedule
 * from `notifs`, while start and resume cancel it. Apart from this, the file takes in the player's
 * answer to the permission question and reports it once.
 */
#include "consent/reminders/local_notification_handler.h"

#include <limits>

#include "analytics/analytics_center.h"
#include "engine/core/random.h"
#include "engine/reflect/type_builder.h"
#include "platform/device.h"
#include "shell/core/log/shell_log.h"
#include "shell/core/text/string_extensions.h"
#include "shell/services/cache/data_cache.h"

namespace Dravix::Consent {

using Shell::LogSource;
using Shell::ShellLog;

namespace {

Platform::Notifications& PlugIn() {
    return Engine::Service<Platform::Notifications>();
}

}  // namespace

void LocalNotificationHandler::Describe(Engine::TypeBuilder<LocalNotificationHandler>& type) {
    using Self = LocalNotificationHandler;
    // The last method is registered with a leading underscore, which sets it apart from the event
    // field of the same name. Whoever calls it by name must use that form.
    type.Named("Dravix.Services.MetaGame.LocalNotification.LocalNotificationHandler")
        .Field("AreNotificationsEnabled", &Self::AreNotificationsEnabled)
        .Field("notifTitle", &Self::notifTitle)
        .Field("notifs", &Self::notifs)
        .Field("autoAskNotifications", &Self::autoAskNotifications)
        .Field("delayBeforeAskingForNotifications", &Self::delayBeforeAskingForNotifications)
        .Field("addBadgeCount", &Self::addBadgeCount)
        .Field("OnNotificationsSettingsChanged", &Self::OnNotificationsSettingsChanged)
        .Field("OnAppLaunchedFromNotification", &Self::OnAppLaunchedFromNotification)
        .Method("_OnNotificationsSettingsChanged", &Self::DoOnNotificationsSettingsChanged);
}

double LocalNotificationHandler::GetDelay(std::size_t i) const {
    // An index past the end gives 0 instead of failing: with three reminders, index 3 reads the
    // same as one that is due now.
    return i < notifs.size() ? notifs[i].Delay(Engine::Time::Now()) : 0;
}

Engine::DateTime LocalNotificationHandler::GetDate(std::size_t i) const {
    return i < notifs.size() ? notifs[i].DateAfter(Engine::Time::Now()) : Engine::Time::Now();
}

void LocalNotificationHandler::cancelAllLocalNotifications() {
    PlugIn().CancelAll();
}

void LocalNotificationHandler::DoOnNotificationsSettingsChanged(const std::string& data) {
    // Once an answer has been recorded, later reports are ignored, in later runs too while the
    // cached mark remains.
    if (Shell::DataCache::GetValue(NotificationSettingsStatusChangedKey, false).ToBool()) return;

    std::string status = "Error";
    // "1" counts as accepted and "0" as denied. Text that is not a number is logged as an error
    // and raises no event.
    if (int answer = 0; Shell::StringExtensions::TryParse(data, answer)) {
        const bool accepted = answer != 0;
        status = accepted ? "accepted" : "denied";
        ShellLog::Log(LogSource::Notifications,
                      accepted ? "User accepted Notifications" : "User refused Notifications");
        OnNotificationsSettingsChanged.Raise(accepted);
    } else {
        ShellLog::LogError(LogSource::Notifications, "Error: " + data);
    }
    Analytics::AnalyticsCenter::SendGamePlayEvent("notification consent", 1, {{"status", status}});
    Shell::DataCache::CacheValue(NotificationSettingsStatusChangedKey, true);
}

void LocalNotificationHandler::OnWake() {
    // A negative delay, such as -5, becomes 0.
    delayBeforeAskingForNotifications = std::max(delayBeforeAskingForNotifications, 0.0f);
    // Filled here so that each reminder scheduled later has a title.
    if (notifTitle.empty()) notifTitle = Engine::Service<Platform::Device>().ProductName();
    OnAppLaunchedFromNotification.Raise(PlugIn().LaunchCallbackData());
}

void LocalNotificationHandler::OnStart() {
    ResetAllActionsOnApplicationClose();
    // Clears what the last exit scheduled, as the player is back.
    cancelAllLocalNotifications();
}

void LocalNotificationHandler::OnApplicationPause(bool paused) {
    paused ? SendLocalNotifications() : cancelAllLocalNotifications();
}

void LocalNotificationHandler::OnApplicationQuit() {
    // A pause may have scheduled the same reminders just before. They do not double, because each
    // call begins by cancelling all.
    SendLocalNotifications();
    PersistentSingleton::OnApplicationQuit();
}

void LocalNotificationHandler::SendLocalNotifications() {
    using namespace std::chrono;
    // Comes before the test of the switch, so turning notifications off also removes those already
    // scheduled.
    cancelAllLocalNotifications();
    if (!AreNotificationsEnabled) return;
    for (const auto& action : std::vector(actions)) action();  // A copy, as an action may register another.

    // Taken after the actions, so the time they need does not shift the delays, and shared by all
    // reminders of this pass.
    const Engine::DateTime now = Engine::Time::Now();
    for (const Notif& notif : notifs) {
        // A fixed date of 10:00 gives 1800 seconds at 9:30 and -300 at 10:05. The negative one is
        // past and is skipped; exactly 0 is still scheduled.
        const duration<double> delay = notif.fixedDate ? notif.date - now : duration<double>(notif.Delay(now));
        if (delay.count() < 0) continue;
        // The random id is not kept, so a single reminder cannot be cancelled later, only all
        // together. "default" stands in only for callback data that is absent; an empty string is
        // passed as it is.
        PlugIn().Schedule({.id = Engine::CosmeticRandom().Range(0, std::numeric_limits<int>::max()),
                           .delay = round<milliseconds>(delay),
                           .title = notifTitle,
                           .message = notif.message,
                           .largeIcon = "app_icon",
                           .callbackData = notif.callbackData.value_or("default"),
                           .style = notif});
    }
}

}  // namespace Dravix::Consent
