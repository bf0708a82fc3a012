#pragma once

#include <string>

#include "engine/content/template.h"

namespace Engine {
class PagedView;
class RectTransform;
class Text;
}  // namespace Engine

namespace Dravix::Shop {

class ShopCategoryToggleButton;

/// The view of one category: its pages, the current page's title, and the toggles that lead to the other categories.
/// Its template is inactive, so that it knows its category by the time that it is shown.
class CategoryScrollViewManager final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CategoryScrollViewManager>& type);

    Engine::Ref<Engine::Text> pageTitleText;
    Engine::Ref<Engine::PagedView> pagedView;
    Engine::Ref<Engine::SceneObject> togglesBG;  ///< Unset: it has no toggles.
    Engine::Ref<Engine::SceneObject> togglesHolder;
    Engine::Template<ShopCategoryToggleButton> toggleButtonTemplate;
    bool forceContinuousUpdateContentPosition = false;  ///< Holds `content` to its vertical anchors.
    Engine::Ref<Engine::RectTransform> content;

    // Set by the controller.
    std::string category;  ///< Its name.
    bool moveCategoryScrollViewDownIfCategoriesEnabled = true;
    float categoryScrollviewOffset = 55;

    /// Makes the toggles, and room for them.
    void CreateUI();
    void UpdateShopPageName(int pageIndex) const;
    static void CloseShop();
    /// In the next frame, lowers the rectangle's top edge by the offset.
    Engine::Routine MoveScrollview(Engine::Ref<Engine::RectTransform> rect) const;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;

    void OnPageChangedEvent(int newPage) const { UpdateShopPageName(newPage - 1); }
};

}  // namespace Dravix::Shop
