#pragma once

#include "game/ui/fading_group.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine

namespace Dravix::Shop {
class ShopItem;
}  // namespace Dravix::Shop

namespace Game {

class SpecialLevelBallCounter;

/// The overlay of a reward level: the balls that are left, and the pop-ups for more balls and for a won skin.
/// The animator on its object shows each of them, and calls `Close` at the end of the closing flash.
class SpecialLevelCanvas final : public FadingGroup {
public:
    static void Describe(Engine::TypeBuilder<SpecialLevelCanvas>& type);

    float openCloseDuration = 0.15f;  ///< Seconds.
    Engine::Ref<Engine::Image> skinImage;
    Engine::Ref<SpecialLevelBallCounter> BallCounter;

    bool IsOpen() const { return _isOpen; }
    void Open(bool resetBalls);
    /// Opens it only if a reward level is being played.
    void CheckAndOpen(bool resetBalls);
    void Close();
    /// Hides it, but leaves `IsOpen` as it is.
    void CloseImmediate() { SetVisibleImmediate(false); }
    void FlashClose() const;

    void ShowBallCounter() const { SetShown("BallCounterVisible", true); }
    void HideBallCounter() const { SetShown("BallCounterVisible", false); }
    void ShowNoMoreBallsPopup() const { SetShown("PopupVisible", true); }
    void HideNoMoreBallsPopup() const { SetShown("PopupVisible", false); }
    void ShowSkinPopup() const { SetShown("SkinPopupVisible", true); }
    void HideSkinPopup() const { SetShown("SkinPopupVisible", false); }
    void ShowUnlockedSkinPopup(const Dravix::Shop::ShopItem& item) const;

    void OnClickGetBallsButton() const;
    void OnClickNoThanksButton() const;
    void OnClickedTapToContinueSkinPopup() const;

private:
    void OnWake() override;
    void OnEnable() override;

    void SetShown(const char* parameter, bool shown) const;

    Engine::Ref<Engine::Animator> _animator;
    bool _isOpen = false;
};

}  // namespace Game
