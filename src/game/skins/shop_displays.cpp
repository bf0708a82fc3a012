/*
 * Three helpers for the shop's views: one fades the colours to those of the page shown, one refits
 * a grid once some frames have passed, and one keeps a text at the current number of coins. The
 * first and the last are driven by events, from the shop and from the game.
 */
#include "game/skins/shop_displays.h"

#include "engine/animation/tween.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/game_events.h"
#include "game/inventory_manager.h"
#include "game/skins/sub_shop_controller.h"
#include "shell/core/ui/adjust_grid_layout_cell_size.h"
#include "shop/views/category_scroll_view_manager.h"

namespace Game {

using namespace Engine;

void DynamicColorController::Describe(TypeBuilder<DynamicColorController>& type) {
    type.Field("colorTransitionTime", &DynamicColorController::colorTransitionTime)
        .Field("background", &DynamicColorController::background)
        .Field("backgroundGradient", &DynamicColorController::backgroundGradient)
        .Field("randomUnlockSelectionMaterial", &DynamicColorController::randomUnlockSelectionMaterial)
        .Field("pageColors", &DynamicColorController::pageColors)
        .Field("pageColorsGradient", &DynamicColorController::pageColorsGradient);
}

// Both colour lists need an entry for each page: with three entries, index 3 makes `at` throw.
void DynamicColorController::OnShopPageChange(int index) const {
    const Color color = pageColors.at(index);
    const Color gradient = pageColorsGradient.at(index);
    const TweenOptions transition{.duration = colorTransitionTime};
    // The title is looked up in `OnStart`, so it is missing before that or when the view has none;
    // the rest still fades.
    if (_pageTitleText) Tween::Field(*_pageTitleText, &Text::color, color, transition);
    Tween::Field(*background, &Image::color, color, transition);
    Tween::Field(*backgroundGradient, &Image::color, gradient, transition);
    Tween::Field(*randomUnlockSelectionMaterial, &Material::color, color, transition);
}

void DynamicColorController::OnWake() {
    if (const Ref<SubShopController> shop = SubShopController::Instance()) {
        shop->OnShopPageChange.Add(this, &DynamicColorController::OnShopPageChange);
    }
}

void DynamicColorController::OnStart() {
    const auto* view = Owner().GetComponentInChildren<Dravix::Shop::CategoryScrollViewManager>();
    if (!view) return;
    for (Text* text : view->Owner().GetComponentsInChildren<Text>()) {
        // Found by its object's name, so renaming that object in the content leaves the title out
        // of the fades.
        if (text->Owner().name == "PageTitleText") {
            _pageTitleText = text;
            return;
        }
    }
}

Routine FixPageLayout::Fit() const {
    // The cell size is set after two frames, and the layout is rebuilt one frame later, so the
    // rebuild works with the new size.
    co_await Frames(2);
    Owner().RequireComponent<Dravix::Shell::AdjustGridLayoutCellSize>().UpdateCellSize();
    co_await NextFrame();
    Layout::RebuildBelow(Owner());
}

void ShopViewMoneyDisplay::Describe(TypeBuilder<ShopViewMoneyDisplay>& type) {
    type.Field("moneyText", &ShopViewMoneyDisplay::moneyText);
}

void ShopViewMoneyDisplay::OnCoinAmountChanged(int amount) const {
    moneyText->SetText(std::to_string(amount));
}

void ShopViewMoneyDisplay::OnEnable() {
    // The event tells of changes, so the amount at hand is shown first; otherwise the text would
    // be stale until the next change.
    OnCoinAmountChanged(InventoryManager::CoinAmount());
    Listen(GameEvents::Get().OnCoinAmountChanged, &ShopViewMoneyDisplay::OnCoinAmountChanged);
}

}  // namespace Game
