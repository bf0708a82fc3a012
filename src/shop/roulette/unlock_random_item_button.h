#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "shop/shop_controller.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Dravix::Shop {

class ShopItemUI;

/// Unlocks one locked item of the page that is shown, by a roulette: their cells light up ever faster, while the shop
/// takes no input. The prize is drawn, stored and selected as the roulette begins, in the frame that pays for it, while
/// the shop holds its display until the end: a run that is killed meanwhile has the item it paid for, and wears it.
/// A roulette that is cut short finishes at once.
class UnlockRandomItemButton : public Engine::Component {
public:
    using Cell = Engine::Ref<ShopItemUI>;
    using Cells = std::vector<Cell>;

    static void Describe(Engine::TypeBuilder<UnlockRandomItemButton>& type);

    float startDelay = 0.4f;    ///< Seconds of the first wait.
    float delayChange = 0.03f;  ///< Seconds by which each wait is shorter than the last.
    int nbRepeat = 17;          ///< The lights before the final pick.
    bool autoSelectItem = true;

    bool IsRolling() const { return _roll.has_value(); }

    virtual void UpdateButtonState();
    virtual void Onclick();
    virtual Engine::Routine UnlockRandomAnimation(Cells items, std::function<void()> onFinished);
    virtual Cells GetUnlockableItems() const;
    /// Another than `last`, if there is one. Null for an empty list.
    virtual Cell GetNextRandom(Cells list, const Cell& last) const;

protected:
    void OnEnable() override;
    void OnDisable() override { CutShort(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { CutShort(); }

    virtual bool CanBeClicked() const { return !GetUnlockableItems().empty(); }

private:
    struct Roll {
        ShopController::DisplayHold hold;  ///< The shop shows the prize when this ends.
        std::function<void()> onFinished;
        Cell lit = {};
    };

    ShopController& Shop() const;
    /// Begins the roll: draws the prize from `candidates`, unlocks it and, when it is to be, selects it. Null when
    /// nothing could be unlocked.
    Cell Draw(const Cells& candidates, std::function<void()> onFinished);
    /// The cells to light, in order: each differs from the next, and the last from the prize.
    Cells LightsBefore(const Cells& candidates, const Cell& prize) const;
    void Light(const Cell& cell);
    void CutShort();
    void Finish();
    void SetShopInteractable(bool interactable) const;

    Engine::Ref<Engine::Button> _button;
    mutable Engine::Ref<ShopController> _shop;  ///< Kept, as there is no `Instance` while the app quits.
    std::optional<Roll> _roll;
};

/// Hands a button's click to a roulette on another object.
class UnlockRandomItemButtonBridge final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UnlockRandomItemButtonBridge>& type);

    Engine::Ref<UnlockRandomItemButton> script;

    void OnClick() const { script->Onclick(); }
};

}  // namespace Dravix::Shop
