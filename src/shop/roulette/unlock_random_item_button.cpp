/*
 * Runs the roulette that unlocks one locked item of the visible page. A click collects the
 * candidates, Draw settles the prize at once and fills _roll, the coroutine then only plays the
 * lights, and Finish empties _roll and gives input back to the shop. _roll is the single mark of a
 * running roulette: Light and Finish need it set, and CutShort does nothing without it. Pausing,
 * quitting, disabling and a new click go through CutShort, so an interrupted roulette ends in the
 * same way as a complete one.
 */
#include "shop/roulette/unlock_random_item_button.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "shell/core/collections/list_extensions.h"
#include "shop/views/shop_item_ui.h"
#include "shop/views/shop_view_canvas_referencer.h"

namespace Dravix::Shop {

using namespace Engine;

void UnlockRandomItemButton::Describe(TypeBuilder<UnlockRandomItemButton>& type) {
    type.Field("button", &UnlockRandomItemButton::_button)
        .Field("startDelay", &UnlockRandomItemButton::startDelay)
        .Field("delayChange", &UnlockRandomItemButton::delayChange)
        .Field("nbRepeat", &UnlockRandomItemButton::nbRepeat)
        .Field("autoSelectItem", &UnlockRandomItemButton::autoSelectItem)
        .Method("Onclick", &UnlockRandomItemButton::Onclick);
}

void UnlockRandomItemButtonBridge::Describe(TypeBuilder<UnlockRandomItemButtonBridge>& type) {
    type.Field("script", &UnlockRandomItemButtonBridge::script)
        .Method("OnClick", &UnlockRandomItemButtonBridge::OnClick);
}

void UnlockRandomItemButton::UpdateButtonState() {
    if (!_button) _button = &Owner().RequireComponent<Button>();
    _button->interactable = CanBeClicked();
}

void UnlockRandomItemButton::Onclick() {
    // Ends a running roulette before the candidates are gathered, so the item it has just unlocked
    // is not offered again.
    CutShort();
    Cells candidates = GetUnlockableItems();
    if (candidates.empty()) return;
    if (IsActiveAndEnabled()) {
        StartRoutine(UnlockRandomAnimation(std::move(candidates), {}));
    } else {  // An ad has paid after the shop was closed.
        Draw(candidates, {});
        Finish();
    }
}

// Takes `items` by value, so the coroutine frame owns the list after Onclick has returned. With
// the default fields the waits begin with 0.4, 0.37 and 0.34 seconds; a single candidate is lit at
// once and gets only the first wait.
Routine UnlockRandomItemButton::UnlockRandomAnimation(Cells items, std::function<void()> onFinished) {
    const Cell prize = Draw(items, std::move(onFinished));
    SetShopInteractable(false);
    if (items.size() == 1) Light(items.front());
    const Cells lights = LightsBefore(items, prize);
    float wait = startDelay;
    co_await Seconds(wait);
    for (const Cell& cell : lights) {
        Light(cell);
        wait -= delayChange;
        co_await Seconds(wait);
    }
    Finish();
}

UnlockRandomItemButton::Cells UnlockRandomItemButton::GetUnlockableItems() const {
    const ShopCategory* active = Shop().GetActiveCategory();
    const std::string category = active ? active->name : "";
    const int page = std::max(0, Shop().GetCurrentPageIndex());  // A view with no page yet counts as its first.
    Cells cells;
    for (const auto& item : Shop().items) {
        const bool shown = item->categoryName == category && item->pageIndex == page;
        if (shown && !item->IsUnlocked() && item->GetShopItemUi()) cells.push_back(item->GetShopItemUi());
    }
    return cells;
}

// Works on its own copy of the list, so erasing `last` leaves the caller's candidates whole. A
// lone cell is kept even when it equals `last`.
UnlockRandomItemButton::Cell UnlockRandomItemButton::GetNextRandom(Cells list, const Cell& last) const {
    if (const auto found = std::find(list.begin(), list.end(), last); list.size() > 1 && found != list.end()) {
        list.erase(found);
    }
    return Shell::ArrayExtension::First(Shell::ListExtension::Shuffled(std::move(list)));
}

void UnlockRandomItemButton::OnEnable() {
    Listen(Shop().OnShopPageChange, &UnlockRandomItemButton::UpdateButtonState);
    Listen(Shop().OnShopUIUpdate, &UnlockRandomItemButton::UpdateButtonState);
    UpdateButtonState();
}

void UnlockRandomItemButton::OnApplicationPause(bool paused) {
    if (paused) CutShort();
}

ShopController& UnlockRandomItemButton::Shop() const {
    if (!_shop) _shop = ShopController::Instance();
    return *_shop;
}

UnlockRandomItemButton::Cell UnlockRandomItemButton::Draw(const Cells& candidates, std::function<void()> onFinished) {
    // The hold is taken before the unlock, so that UpdateShopUI and the preview stay still until
    // Finish and don't give the prize away.
    _roll = Roll{.hold = Shop().HoldDisplay(), .onFinished = std::move(onFinished)};
    Cell prize = GetNextRandom(candidates, nullptr);
    if (!prize || !prize->UnlockItem(false)) return nullptr;
    if (autoSelectItem || candidates.size() == 1) prize->SelectItem();
    return prize;
}

// Filled from the back, since the prize is already known: with cells A and B, prize A and nbRepeat
// 3, the last light is B, the one before it A and the first B.
UnlockRandomItemButton::Cells UnlockRandomItemButton::LightsBefore(const Cells& candidates, const Cell& prize) const {
    if (candidates.size() < 2) return {};
    Cells lights(std::max(0, nbRepeat));
    Cell next = prize;
    for (auto light = lights.rbegin(); light != lights.rend(); ++light) next = *light = GetNextRandom(candidates, next);
    return lights;
}

void UnlockRandomItemButton::Light(const Cell& cell) {
    if (_roll->lit) _roll->lit->EnableRandomAnimationIndicator(false);
    _roll->lit = cell;
    if (cell) cell->EnableRandomAnimationIndicator(true);
}

void UnlockRandomItemButton::CutShort() {
    if (!IsRolling()) return;
    StopAllRoutines();
    Finish();
}

// Light goes first because it reads _roll, which is emptied before the callbacks, so IsRolling is
// false when onFinished runs and that callback can start another roulette.
void UnlockRandomItemButton::Finish() {
    Light(nullptr);
    Roll roll = *std::exchange(_roll, std::nullopt);
    roll.hold.End();  // The shop now shows the prize.
    SetShopInteractable(true);
    UpdateButtonState();
    if (roll.onFinished) roll.onFinished();
}

void UnlockRandomItemButton::SetShopInteractable(bool interactable) const {
    if (auto* group = Shop().shopViewCanvas->Owner().GetComponent<CanvasGroup>()) group->interactable = interactable;
}

}  // namespace Dravix::Shop
