/*
 * Rotates random skin sprites through an image, and ties a sticker's showing and hiding to skin
 * unlocks and the closing of the shop.
 */
#include "game/skins/shop_button.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "game/extension_methods.h"
#include "game/game_events.h"
#include "game/skins/sub_shop_controller.h"
#include "game/skins/sub_shop_item.h"

namespace Game {

using namespace Engine;

void HomeSkinButtonDisplay::Describe(TypeBuilder<HomeSkinButtonDisplay>& type) {
    type.Method("ChangeSkin", &HomeSkinButtonDisplay::ChangeSkin);
}

void HomeSkinButtonDisplay::ChangeSkin() {
    if (_availableSkins.empty()) return;
    auto taken = ExtensionMethods::PopRandomElement(_availableSkins);
    // Put back after the draw, so it cannot be drawn again at once: with A shown and B and C
    // waiting, drawing B leaves C and A. The first call has nothing to put back.
    if (_currentSkin) _availableSkins.push_back(std::move(_currentSkin));
    _currentSkin = std::move(taken);
    _skinImage->sprite = _currentSkin;
}

void HomeSkinButtonDisplay::OnWake() {
    _skinImage = &Owner().RequireComponent<Image>();
    _skinImage->sprite = nullptr;
}

void HomeSkinButtonDisplay::OnStart() {
    for (const SubShopItem* skin : SubShopController::Instance()->GetAllSubShopItem()) {
        // Takes the unlocked look of each skin, whether or not the player owns it.
        _availableSkins.push_back(skin->GetSpriteFor(Dravix::Shop::ShopItemStatus::Unlocked));
    }
    ChangeSkin();
}

void SkinNotificationSticker::Describe(TypeBuilder<SkinNotificationSticker>& type) {
    type.Base<NotificationSticker>();
}

void SkinNotificationSticker::OnEnable() {
    Listen(GameEvents::Get().OnSkinUnlocked, &NotificationSticker::Show);
    Listen(GameEvents::Get().OnCloseShop, &NotificationSticker::Hide);
}

}  // namespace Game
