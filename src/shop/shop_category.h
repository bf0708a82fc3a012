#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/template.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Dravix::Shop {

class CategoryScrollViewManager;
class ShopItem;
class ShopPageUIRefs;

/// One page of a category. The controller fills in the last three fields when it builds it.
struct ShopPage {
    static void Describe(Engine::TypeBuilder<ShopPage>& type);

    std::string name;
    Engine::Template<ShopPageUIRefs> templateObject;
    int index = 0;
    Engine::Ref<Engine::SceneObject> cellsHolder;
    Engine::Ref<ShopPageUIRefs> pageObject;
};

/// A group of items, of which one is selected at a time.
struct ShopCategory {
    using ViewTemplate = Engine::Template<CategoryScrollViewManager>;

    static constexpr const char* MAIN_CATEGORY_NAME = "Main";
    static constexpr const char* MAIN_CATEGORY_KEY = "main";

    static void Describe(Engine::TypeBuilder<ShopCategory>& type);

    ShopCategory() = default;
    explicit ShopCategory(std::string categoryName, ViewTemplate viewTemplate = ViewTemplate());

    std::string name;
    std::string saveKey;          ///< Unless it is given: the name in lower case, with underscores for blanks.
    ViewTemplate templateObject;  ///< Unset: the controller's default.
    Engine::Ref<CategoryScrollViewManager> instance;
    std::vector<ShopPage> pages;
    std::shared_ptr<Engine::Sprite> toggleButtonSprite;

    void Show() const;
    ShopItem* GetSelectedItem() const;
    const std::string& ToString() const { return name; }

private:
    void DeriveSaveKey();
};

}  // namespace Dravix::Shop
