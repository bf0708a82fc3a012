#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "consent/reminders/notif.h"
#include "shell/core/singletons/persistent_singleton.h"
#include "shell/core/singletons/qzp_settings.h"

namespace Dravix::Consent {

/// Schedules its reminders afresh whenever the app leaves the foreground, and cancels them when it comes back.
class LocalNotificationHandler final : public Shell::PersistentSingleton<LocalNotificationHandler> {
public:
    static constexpr const char* NotificationSettingsStatusChangedKey = "NotificationSettingsStatusChangedKey";

    static void Describe(Engine::TypeBuilder<LocalNotificationHandler>& type);

    bool AreNotificationsEnabled = true;
    std::string notifTitle;  ///< The product's name when it is left empty.
    std::vector<Notif> notifs;

    // Android asks for no permission and shows no badge, so these have no effect there.
    bool autoAskNotifications = true;
    float delayBeforeAskingForNotifications = 0.5f;
    bool addBadgeCount = true;
    void askForNotifications() {}

    Engine::Event<bool> OnNotificationsSettingsChanged;
    /// Raised when it wakes, with the data of the reminder that opened the app, if one did.
    Engine::Event<Notif::CallbackData> OnAppLaunchedFromNotification;

    void clearAllNotifications() { notifs.clear(); }

    /// Takes a `Notif`, or the arguments of one.
    template <class... Arguments>
    void AddNotification(Arguments&&... arguments) {
        notifs.emplace_back(std::forward<Arguments>(arguments)...);
    }

    /// The action runs before every scheduling. The handler's start drops all that were registered before it.
    void ExecuteOnApplicationClose(std::function<void()> action) { actions.push_back(std::move(action)); }
    void ResetAllActionsOnApplicationClose() { actions.clear(); }

    /// Of reminder `i`, by its duration. Past the end of the list they give 0 seconds, and now.
    double GetDelay(std::size_t i) const;
    Engine::DateTime GetDate(std::size_t i) const;

    void cancelAllLocalNotifications();

    /// The platform's answer to a request for permission: a number, 0 for a refusal. Only an install's first counts.
    void DoOnNotificationsSettingsChanged(const std::string& data);

private:
    void OnWake() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override { OnApplicationPause(!hasFocus); }
    void OnApplicationQuit() override;

    void SendLocalNotifications();

    std::vector<std::function<void()>> actions;
};

/// Names the build symbol of the reminders.
class LocalNotificationSymbols final : public Shell::QZPSettings {
public:
    std::string GetBuildFlagName() const override { return "QZP_LOCAL_NOTIFICATIONS"; }
};

}  // namespace Dravix::Consent
