#pragma once

#include <optional>
#include <string>

#include "engine/core/time.h"
#include "engine/reflect/describe.h"
#include "platform/notifications.h"

namespace Dravix::Consent {

enum class LOCALNOTIFICATION_UNIT { Seconds, Minutes, Hours, Days, Months, Years };

inline Engine::EnumNames<LOCALNOTIFICATION_UNIT> NamesOf(LOCALNOTIFICATION_UNIT) {
    return {"Seconds", "Minutes", "Hours", "Days", "Months", "Years"};
}

/// One reminder: due at a fixed date, or some time after the app has left the foreground.
struct Notif : Platform::NotificationStyle {
    using CallbackData = std::optional<std::string>;

    static void Describe(Engine::TypeBuilder<Notif>& type);

    Notif() = default;
    Notif(int count, LOCALNOTIFICATION_UNIT unit, std::string text, CallbackData data = {})
        : duration(count), timeUnit(unit), message(std::move(text)), callbackData(std::move(data)) {}
    Notif(Engine::DateTime due, std::string text, CallbackData data = {})
        : fixedDate(true), date(due), message(std::move(text)), callbackData(std::move(data)) {}

    /// The duration in seconds. A month is 30 days, and years follow the calendar from `now`.
    double Delay(Engine::DateTime now) const;
    /// `now` and the duration. Months and years follow the calendar.
    Engine::DateTime DateAfter(Engine::DateTime now) const;

    bool fixedDate = false;
    Engine::DateTime date;
    int duration = 0;
    LOCALNOTIFICATION_UNIT timeUnit = LOCALNOTIFICATION_UNIT::Seconds;
    std::string message;
    CallbackData callbackData;  ///< Handed back when the reminder opens the app.
};

}  // namespace Dravix::Consent
