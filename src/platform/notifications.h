#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"

namespace Platform {

enum class NotificationIcon { Star, Bell, Clock, Heart };

inline Engine::EnumNames<NotificationIcon> NamesOf(NotificationIcon) {
    return {"Star", "Bell", "Clock", "Heart"};
}

enum class NotificationImportance { Low, Default, High };

inline Engine::EnumNames<NotificationImportance> NamesOf(NotificationImportance) {
    return {"Low", "Default", "High"};
}

/// How a notification looks and sounds.
struct NotificationStyle {
    bool sound = true;
    bool vibrate = true;
    bool light = false;
    NotificationIcon smallIcon = NotificationIcon::Star;
    Engine::Color color{0, 0, 0, 1};  ///< Of the small icon.
    bool Multiline = true;
    NotificationImportance importance = NotificationImportance::Default;
    Engine::Color lightColor{1, 0, 0, 1};
};

struct NotificationRequest {
    int id = 0;
    std::chrono::milliseconds delay{};
    std::string title;
    std::string message;
    std::string largeIcon;
    std::string callbackData;
    NotificationStyle style;
};

/// The plug-in that shows notifications while the app is away.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void Schedule(const NotificationRequest& request) = 0;
    virtual void CancelAll() = 0;
    /// That of the notification which opened the app, if one did.
    virtual std::optional<std::string> LaunchCallbackData() const = 0;
};

}  // namespace Platform
