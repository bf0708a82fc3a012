#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine

namespace Dravix::Shop {
class ShopItem;
}  // namespace Dravix::Shop

namespace Game {

/// The chest that the win screen offers: a free skin for an ad. It takes one answer, and another only after an ad
/// that did not pay. The animator on its object has the bools "Active" and "SkinReveal".
class UnlockSkinPopup final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UnlockSkinPopup>& type);

    Engine::Ref<Engine::Image> skinImage;
    Engine::Ref<Engine::Animator> chestAnimator;  ///< With the bool "Open".

    void OnClickedGetSkin();
    void OnClickedNoThanks();
    void OnTapToContinue();

private:
    enum class Stage { Closed, Asking, WatchingAd, Revealed };

    void OnWake() override;

    void Show();
    Engine::Routine OpenChest();
    void OnWatchedRewarded();
    void Close();

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Dravix::Shop::ShopItem> _unlockedItem;
    Stage _stage = Stage::Closed;
};

}  // namespace Game
