/*
 * Passes a click on a category's toggle to the shop, and gives the button its selected or
 * unselected look.
 */
#include "shop/views/shop_category_toggle_button.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "shop/shop_controller.h"

namespace Dravix::Shop {

void ShopCategoryToggleButton::Describe(Engine::TypeBuilder<ShopCategoryToggleButton>& type) {
    using Self = ShopCategoryToggleButton;
    type.Field("BorderImg", &Self::BorderImg)
        .Field("BGImg", &Self::BGImg)
        .Field("LogoImg", &Self::LogoImg)
        .Field("BorderSelectedMat", &Self::BorderSelectedMat)
        .Field("BorderNotSelectedMat", &Self::BorderNotSelectedMat)
        .Field("BGSelectedMat", &Self::BGSelectedMat)
        .Field("BGNotSelectedMat", &Self::BGNotSelectedMat)
        .Field("LogoSelectedMat", &Self::LogoSelectedMat)
        .Field("LogoNotSelectedMat", &Self::LogoNotSelectedMat)
        .Method("OnClick", &Self::OnClick)
        .Method("UpdateSelected", &Self::UpdateSelected)
        .Method("UpdateNotSelected", &Self::UpdateNotSelected);
}

void ShopCategoryToggleButton::OnClick() const {
    // The index is a position in the shop's categories, written by
    // CategoryScrollViewManager::CreateUI. It must be set again when their order changes, or the
    // click opens another category.
    ShopController::Instance()->ShowCategory(index);
}

// Border and background swap materials, while the logo is tinted: its two Mat fields hold colors.
// An image that is unset is passed over.
void ShopCategoryToggleButton::UpdateUI(bool selected) {
    if (BorderImg) BorderImg->material = selected ? BorderSelectedMat : BorderNotSelectedMat;
    if (BGImg) BGImg->material = selected ? BGSelectedMat : BGNotSelectedMat;
    if (LogoImg) LogoImg->color = selected ? LogoSelectedMat : LogoNotSelectedMat;
}

}  // namespace Dravix::Shop
