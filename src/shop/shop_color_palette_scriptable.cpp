/*
 * Checks a shop palette against the table of material names: one with fewer materials than the
 * table has names is emptied, its own names included.
 */
#include "shop/shop_color_palette_scriptable.h"

#include "engine/reflect/type_builder.h"

namespace Dravix::Shop {
namespace {

// Only the number of entries counts in OnValidate; the names themselves are not compared.
constexpr const char* kMaterialNames[] = {"BackButtonBgMat",
                                          "BgMat",
                                          "LockedBorderMat",
                                          "LockedBgMat",
                                          "MiscUIMat",
                                          "PageButtonMat",
                                          "RandomButtonBorderMat",
                                          "RandomButtonLeftMat",
                                          "RandomButtonRightMat",
                                          "SelectedBorderMat",
                                          "ShadowMat",
                                          "TextMat",
                                          "TopBgMat",
                                          "UnlockedBgMat",
                                          "UnlockedBorderMat",
                                          "TitleBgMat",
                                          "SelectedBgMat"};

}  // namespace

void ShopColorPaletteScriptable::Describe(Engine::TypeBuilder<ShopColorPaletteScriptable>& type) {
    type.Base<ColorPaletteScriptable>();
}

void ShopColorPaletteScriptable::OnValidate() {
    ColorPaletteScriptable::OnValidate();
    // Judges what the base validation has left. With the 17 names above, a palette of 16 materials
    // is emptied and one of 17 or more is kept; both lists are cleared together, so no name is
    // left without its material.
    if (materials.size() >= std::size(kMaterialNames)) return;
    materials.clear();
    materialNames.clear();
}

}  // namespace Dravix::Shop
