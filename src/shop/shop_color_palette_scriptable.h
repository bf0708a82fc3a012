#pragma once

#include "shell/core/ui/color_palette_scriptable.h"

namespace Dravix::Shop {

/// A palette for the materials of a shop's screen.
class ShopColorPaletteScriptable final : public Shell::ColorPaletteScriptable {
public:
    static void Describe(Engine::TypeBuilder<ShopColorPaletteScriptable>& type);

    /// Also empties a palette that has fewer materials than a shop's screen needs.
    void OnValidate() override;
};

}  // namespace Dravix::Shop
