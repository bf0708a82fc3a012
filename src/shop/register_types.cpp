/*
 * Makes the shop's components, items, palette, console commands and settings known to the engine's
 * reflection layer through one function, RegisterTypes, which passes the types to Register in
 * groups and does nothing else.
 */
#include "shop/register_types.h"

#include "engine/reflect/type_builder.h"
#include "shop/items/item_variants.h"
#include "shop/items/shop_social_pages.h"
#include "shop/roulette/unlock_random_rewarded_item_button.h"
#include "shop/shop_color_palette_scriptable.h"
#include "shop/shop_console_commands.h"
#include "shop/shop_controller.h"
#include "shop/shop_qzp_settings.h"
#include "shop/views/category_scroll_view_manager.h"
#include "shop/views/shop_category_toggle_button.h"
#include "shop/views/shop_item_ui.h"
#include "shop/views/shop_renderer_controller.h"
#include "shop/views/shop_view_canvas_referencer.h"
#include "shop/views/small_views.h"

namespace Dravix::Shop {

void RegisterTypes() {
    using Engine::Register;
    Register<ShopController, ShopItem, ShopSocialPages, ShopColorPaletteScriptable>();
    Register<ShopViewCanvasReferencer, CategoryScrollViewManager, ShopCategoryToggleButton, ShopPageUIRefs,
             ShopScrollRectEx, ShopItemUI, ShopItemUIButtonBridge, UICameraRenderer, Shop3DItemContainer>();
    Register<ShopItem2DAnimated, ShopItem3D, ShopItem3DAnimated, Renderer3DController, ShopRendererController>();
    // The Describe of UnlockRandomRewardedItemButton refers to UnlockRandomItemButton through
    // Base, so the two belong together in this list, the base ahead of the type that builds on it.
    Register<UnlockRandomItemButton, UnlockRandomRewardedItemButton, UnlockRandomItemButtonBridge>();
    Register<ShopUnlockAllItemsConsoleCommand, ShopLockAllItemsConsoleCommand, ShopSetItemConsoleCommand,
             ShopQZPSettings>();
}

}  // namespace Dravix::Shop
