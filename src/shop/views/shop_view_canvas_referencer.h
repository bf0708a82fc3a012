#pragma once

#include "engine/content/template.h"

namespace Engine {
class Animator;
class Image;
class RawImage;
class Text;
}  // namespace Engine

namespace Dravix::Shop {

class ShopItemUI;

/// The shop's screen. Its object is active from the opening to the end of the closing animation.
class ShopViewCanvasReferencer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShopViewCanvasReferencer>& type);

    Engine::Ref<Engine::Text> NbItemsUnlockedText;
    Engine::Ref<Engine::Text> SelectedItemNameText;
    Engine::Ref<Engine::Text> SelectedItemNameDescription;
    Engine::Ref<Engine::Image> SelectedItemPreviewImage;
    Engine::Ref<Engine::Animator> animator;  ///< With the triggers "Open" and "Close".
    Engine::Ref<Engine::Animator> SelectedItemPreviewAnimator;
    Engine::Ref<Engine::RawImage> SelectedItemPreviewRenderTexture;
    Engine::Template<ShopItemUI> shopItemUi;

    void OpenShopAnimated();
    void CloseShopAnimated() const;
    /// For the end of the closing animation.
    void CloseShop() const;

private:
    void OnEnable() override { StartRoutine(Refresh()); }
    void OnDisable() override;

    static Engine::Routine Refresh();
};

}  // namespace Dravix::Shop
