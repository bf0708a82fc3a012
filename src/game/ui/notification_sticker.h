#pragma once

#include "game/ui/fading_group.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Game {

/// A badge on a button, which says that something new lies behind it. It starts hidden.
class NotificationSticker : public FadingGroup {
public:
    static void Describe(Engine::TypeBuilder<NotificationSticker>& type);

    Engine::Ref<Engine::Image> image;

    void Show() { FadeAlpha(1, kFadeSeconds); }
    void Hide() { FadeAlpha(0, kFadeSeconds); }

protected:
    void OnStart() override { Hide(); }

private:
    static constexpr float kFadeSeconds = 0.2f;
};

/// Lit from the unlocking of a mode until the mode tiles are next closed.
class GameModeNotificationSticker final : public NotificationSticker {
public:
    static void Describe(Engine::TypeBuilder<GameModeNotificationSticker>& type);

private:
    void OnEnable() override;
};

}  // namespace Game
