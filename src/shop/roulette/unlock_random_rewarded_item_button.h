#pragma once

#include "shop/roulette/unlock_random_item_button.h"

namespace Dravix::Shop {

/// A roulette that is paid for by watching an ad. It can be clicked only while one is ready.
class UnlockRandomRewardedItemButton : public UnlockRandomItemButton {
public:
    static void Describe(Engine::TypeBuilder<UnlockRandomRewardedItemButton>& type);

    void Onclick() override;

protected:
    void OnEnable() override;
    bool CanBeClicked() const override;

private:
    void OnRewarded() { UnlockRandomItemButton::Onclick(); }
};

}  // namespace Dravix::Shop
