/*
 * Turns a reminder's count and unit into seconds, or into the date they lead to, both measured
 * from a moment that the caller passes in. The two methods lean on each other: DateAfter adds what
 * Delay returns, except for months, and Delay measures years as the gap to a calendar date.
 * Neither looks at fixedDate or date.
 */
#include "consent/reminders/notif.h"

#include "engine/reflect/type_builder.h"

namespace Dravix::Consent {

using Unit = LOCALNOTIFICATION_UNIT;

namespace {

/// A day that the month lacks becomes its last.
Engine::DateTime AddMonths(Engine::DateTime from, int count) {
    using namespace std::chrono;
    // The time of day is split off and added back, so 31 January 10:00 plus one month is the last
    // of February, 10:00.
    const sys_days day = floor<days>(from);
    const year_month_day date = year_month_day(day) + months(count);
    return (date.ok() ? sys_days(date) : sys_days(date.year() / date.month() / last)) + (from - day);
}

}  // namespace

void Notif::Describe(Engine::TypeBuilder<Notif>& type) {
    type.Field("duration", &Notif::duration)
        .Field("timeUnit", &Notif::timeUnit)
        .Field("message", &Notif::message)
        .Field("callbackData", &Notif::callbackData)
        .Field("sound", &Notif::sound)
        .Field("vibrate", &Notif::vibrate)
        .Field("light", &Notif::light)
        .Field("smallIcon", &Notif::smallIcon)
        .Field("color", &Notif::color)
        .Field("Multiline", &Notif::Multiline)
        .Field("importance", &Notif::importance)
        .Field("lightColor", &Notif::lightColor);
}

double Notif::Delay(Engine::DateTime now) const {
    constexpr double kMinute = 60;
    constexpr double kHour = 60 * kMinute;
    constexpr double kDay = 24 * kHour;
    switch (timeUnit) {
        case Unit::Seconds: return duration;
        case Unit::Minutes: return duration * kMinute;
        case Unit::Hours: return duration * kHour;
        case Unit::Days: return duration * kDay;
        case Unit::Months: return duration * (30 * kDay);
        case Unit::Years: break;
    }
    return std::chrono::duration<double>(AddMonths(now, duration * 12) - now).count();
}

Engine::DateTime Notif::DateAfter(Engine::DateTime now) const {
    if (timeUnit == Unit::Months) return AddMonths(now, duration);
    // Years arrive here as the exact gap that Delay measured from the same `now`, so they still
    // land on the calendar date.
    return now + std::chrono::round<std::chrono::seconds>(std::chrono::duration<double>(Delay(now)));
}

}  // namespace Dravix::Consent
