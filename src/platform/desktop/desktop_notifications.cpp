/*
 * Turns each notification call into an outbox entry and keeps nothing itself, so cancelling adds
 * an entry and does not remove the earlier ones.
 */
#include "platform/desktop/desktop_notifications.h"

#include "engine/reflect/value_text.h"
#include "platform/desktop/outbox.h"

namespace Platform {

void DesktopNotifications::Schedule(const NotificationRequest& request) {
    const NotificationStyle& style = request.style;
    // The request and its style go into one flat record. Colours and enum values are written as
    // text, which keeps the entry readable and independent of the enums' numbering.
    Outbox::Append("notifications", "schedule",
                   {{"id", request.id},
                    {"delayMs", request.delay.count()},
                    {"title", request.title},
                    {"message", request.message},
                    {"callbackData", request.callbackData},
                    {"sound", style.sound},
                    {"vibrate", style.vibrate},
                    {"light", style.light},
                    {"lightColor", Engine::TextOf(style.lightColor)},
                    {"smallIcon", Engine::NameOf(style.smallIcon)},
                    {"smallIconColor", Engine::TextOf(style.color)},
                    {"largeIcon", request.largeIcon},
                    {"multiline", style.Multiline},
                    {"importance", Engine::NameOf(style.importance)}});
}

void DesktopNotifications::CancelAll() {
    // Carries no ids, as it stands for everything scheduled before it in the file.
    Outbox::Append("notifications", "cancel");
}

}  // namespace Platform
