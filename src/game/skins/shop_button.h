#pragma once

#include <memory>
#include <vector>

#include "game/ui/notification_sticker.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Game {

/// Shows a random skin in the image on its object, to draw the player into the shop.
class HomeSkinButtonDisplay final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HomeSkinButtonDisplay>& type);

    /// Never the same one twice in a row. With a single skin, that one stays.
    void ChangeSkin();

private:
    void OnWake() override;
    void OnStart() override;

    Engine::Ref<Engine::Image> _skinImage;
    std::shared_ptr<Engine::Sprite> _currentSkin;
    std::vector<std::shared_ptr<Engine::Sprite>> _availableSkins;  ///< All but the current one.
};

/// Lit from the winning of a skin until the shop is next closed.
class SkinNotificationSticker final : public NotificationSticker {
public:
    static void Describe(Engine::TypeBuilder<SkinNotificationSticker>& type);

private:
    void OnEnable() override;
};

}  // namespace Game
