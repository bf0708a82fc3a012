/*
 * Prepares a series of reminders that invite the player back. OnStart clears the old ones and
 * hands a callback to the LocalNotificationHandler on the same object. The series itself is only
 * listed when that handler runs the callback, as the application closes.
 */
#include "game/engagement/my_local_notification_handler.h"

#include "consent/reminders/local_notification_handler.h"
#include "engine/reflect/type_builder.h"
#include "shell/services/device/dravixer_checker.h"

namespace Game {

using Dravix::Consent::LocalNotificationHandler;

namespace {

// Each entry has a delay, its unit, a text and an id. The ids repeat the days, so a changed delay
// calls for a changed id.
void ListReminders(LocalNotificationHandler& handler) {
    using enum Dravix::Consent::LOCALNOTIFICATION_UNIT;
    // Keeps a second run from adding the same series on top of the first.
    handler.clearAllNotifications();
    // Where this check passes, a tenth reminder with a delay of seconds joins the nine below.
    if (Dravix::Shell::DravixerChecker::IsDravixer()) {
        handler.AddNotification(10, Seconds, "Test notification ⛳️❤️✨⚽️🎾🎱🐡⌛️🎢😔", "test_id");
    }
    handler.AddNotification(1, Days, "⛳️ WOW! Discover NEW levels! ⛳️❤️", "days_01");
    handler.AddNotification(2, Days, "✨ Only 18% make it to the next stage with a hole in one. Can you?", "days_02");
    handler.AddNotification(3, Days, "⛳️ Challenge! Can you master 5 stages with a hole in one?", "days_03");
    handler.AddNotification(5, Days, "⚽️🎾🎱 New balls! Play with your fishing bowl! 🐡", "days_05");
    handler.AddNotification(7, Days, "⚽️ New modes! Score in soccer mode!", "days_07");
    handler.AddNotification(10, Days, "⌛️ Only a few levels left until you unlock extra special gameplay modes.",
                            "days_10");
    handler.AddNotification(14, Days, "⛳️ Missed the new levels?", "days_14");
    handler.AddNotification(21, Days, "🎢 Loopings are waiting for you!", "days_21");
    // The gaps have grown from 1 day to 7, and this text says goodbye: nothing follows day 28.
    handler.AddNotification(28, Days, "These reminders don’t seem to be working. We’ll stop sending them now. 😔",
                            "days_28");
}

}  // namespace

void MyLocalNotificationHandler::Describe(Engine::TypeBuilder<MyLocalNotificationHandler>& type) {
    type.Method("OnNotificationSettingsChanged", &MyLocalNotificationHandler::OnNotificationSettingsChanged)
        .Method("OnNotificationOpened", &MyLocalNotificationHandler::OnNotificationOpened);
}

void MyLocalNotificationHandler::OnStart() {
    auto* notificationHandler = Owner().GetComponent<LocalNotificationHandler>();
    // Without the handler this only logs, and no reminders are set up.
    if (!notificationHandler) return Engine::Log::Error("Did not find LocalNotificationHandler on " + Name() + ".");
    notificationHandler->clearAllNotifications();
    // The callback holds a plain pointer to the handler, so it must not run after the handler is
    // gone.
    notificationHandler->ExecuteOnApplicationClose([notificationHandler] { ListReminders(*notificationHandler); });
}

}  // namespace Game
