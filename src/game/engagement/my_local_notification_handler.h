#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace Game {

/// Gives the game's reminders to the `LocalNotificationHandler` beside it. It must be written after that one, whose
/// start drops what has been registered with it.
class MyLocalNotificationHandler final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MyLocalNotificationHandler>& type);

    /// For the handler's two events. The game takes no notice of either.
    void OnNotificationSettingsChanged(bool /*accepted*/) {}
    void OnNotificationOpened(const std::optional<std::string>& /*notificationId*/) {}

private:
    void OnStart() override;
};

}  // namespace Game
