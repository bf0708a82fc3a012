/*
 * Describes categories and pages to the reflection layer, gives a category its save key, and
 * forwards showing and selection queries to the one ShopController, which must exist when they are
 * made.
 */
#include "shop/shop_category.h"

#include <cctype>

#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"
#include "shop/shop_controller.h"

namespace Dravix::Shop {

void ShopPage::Describe(Engine::TypeBuilder<ShopPage>& type) {
    type.Field("name", &ShopPage::name).Field("template", &ShopPage::templateObject);
}

void ShopCategory::Describe(Engine::TypeBuilder<ShopCategory>& type) {
    type.Field("name", &ShopCategory::name)
        .Field("saveKey", &ShopCategory::saveKey)
        .Field("template", &ShopCategory::templateObject)
        .Field("pages", &ShopCategory::pages)
        .Field("toggleButtonSprite", &ShopCategory::toggleButtonSprite)
        .AfterLoad(&ShopCategory::DeriveSaveKey);
}

ShopCategory::ShopCategory(std::string categoryName, ViewTemplate viewTemplate)
    : name(std::move(categoryName)), templateObject(std::move(viewTemplate)) {
    DeriveSaveKey();
}

void ShopCategory::Show() const {
    ShopController::Instance()->ShowCategory(this);
}

ShopItem* ShopCategory::GetSelectedItem() const {
    return ShopController::Instance()->GetSelectedItem(this);
}

// Turns `Big Hats` into `big_hats` and keeps a key that was given. ShopController stores the
// selection under this key, so renaming a category without a given key loses sight of what was
// stored. The letters are unsigned because std::tolower is undefined for negative characters.
void ShopCategory::DeriveSaveKey() {
    if (!saveKey.empty()) return;
    for (const unsigned char letter : name) saveKey += letter == ' ' ? '_' : static_cast<char>(std::tolower(letter));
}

}  // namespace Dravix::Shop
