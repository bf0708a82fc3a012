/*
 * Replaces the ball's model when the shop selects a skin. Waking subscribes to the shop, and the
 * start fills in the skin that was selected before; both lead through `SetSkin`, which destroys
 * the old model before it creates the new one.
 */
#include "game/skins/ball_skin_controller.h"

#include "engine/reflect/type_builder.h"
#include "game/skins/sub_shop_controller.h"
#include "game/skins/sub_shop_item.h"
#include "shell/core/scene/component_extensions.h"
#include "shell/core/ui/ui_rotator.h"

namespace Game {

using namespace Engine;

void BallSkinController::Describe(TypeBuilder<BallSkinController>& type) {
    type.Method("SetSkin", &BallSkinController::SetSkin);
}

void BallSkinController::SetSkin(const std::string& id) {
    // The id must be one that the shop knows, as the result is dereferenced below.
    const Ref<SubShopItem> skin = _shop->GetSubShopItem(id);
    DestroyCurrentModel();
    InstantiateShopItem(*skin);
    // A model that brings a `UIRotator` loses it here, so that component does not turn it on the
    // ball.
    if (auto* rotator = _currentBallModel->GetComponent<Dravix::Shell::UIRotator>()) rotator->Destroy();
}

void BallSkinController::InstantiateShopItem(const SubShopItem& skin) {
    _currentBallModel = &skin.ballModelTemplate.Instantiate({.parent = &Owner()});
    _currentBallModel->GetTransform().SetLocalPosition({});
}

void BallSkinController::DestroyCurrentModel() {
    Dravix::Shell::ComponentExtensions::ForceDestroy(_currentBallModel);
}

void BallSkinController::OnWake() {
    _shop = SubShopController::Instance();
    _shop->OnItemSelected.Add(this, &BallSkinController::SetSkin);
}

void BallSkinController::OnStart() {
    // A selection made since waking has already built a model, which is then kept.
    if (const auto* selected = _shop->GetSelectedItem(); selected && !_currentBallModel) SetSkin(selected->id);
}

}  // namespace Game
