#pragma once

#include "platform/notifications.h"

namespace Platform {

/// Writes each call to the outbox. Nothing is shown, so nothing ever opens the app.
class DesktopNotifications final : public Notifications {
public:
    void Schedule(const NotificationRequest& request) override;
    void CancelAll() override;
    std::optional<std::string> LaunchCallbackData() const override { return std::nullopt; }
};

}  // namespace Platform
