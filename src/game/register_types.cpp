/*
 * Hands the game's types to the engine's registration in a few calls, grouped roughly by area. The
 * types are template arguments, so the lists are fixed when the program is built, and a name that
 * no longer exists stops the build.
 */
#include "game/register_types.h"

#include "engine/reflect/type_builder.h"
#include "game/camera/camera_controller.h"
#include "game/camera/movers.h"
#include "game/camera/trigger_to_camera.h"
#include "game/commands/console_commands.h"
#include "game/engagement/my_local_notification_handler.h"
#include "game/engagement/rating_popup_manager.h"
#include "game/game_manager.h"
#include "game/gameplay/aim_indicator.h"
#include "game/gameplay/aim_indicator_line.h"
#include "game/gameplay/ball.h"
#include "game/gameplay/ball_zones.h"
#include "game/gameplay/collectible.h"
#include "game/gameplay/explode_bowling.h"
#include "game/gameplay/hole_controller.h"
#include "game/gameplay/player_controller.h"
#include "game/inventory_manager.h"
#include "game/levels/level_controller.h"
#include "game/levels/level_manager.h"
#include "game/modes/catch_the_star_game_mode_controller.h"
#include "game/modes/classic_game_mode_controller.h"
#include "game/modes/game_mode_controller.h"
#include "game/modes/game_mode_manager.h"
#include "game/skins/ball_skin_controller.h"
#include "game/skins/shop_button.h"
#include "game/skins/shop_displays.h"
#include "game/skins/sub_shop_controller.h"
#include "game/skins/sub_shop_item.h"
#include "game/skins/unlock_buttons.h"
#include "game/skins/unlock_skin_popup.h"
#include "game/ui/end_game_level_counter.h"
#include "game/ui/end_game_star_holder.h"
#include "game/ui/end_game_win_menu.h"
#include "game/ui/game_mode_selection_canvas.h"
#include "game/ui/game_mode_selector.h"
#include "game/ui/home_menu.h"
#include "game/ui/in_game_menu.h"
#include "game/ui/menu_buttons_holder.h"
#include "game/ui/menu_manager.h"
#include "game/ui/menu_panel.h"
#include "game/ui/notification_sticker.h"
#include "game/ui/special_level_ball_counter.h"
#include "game/ui/special_level_canvas.h"
#include "game/ui/ui_level_ball.h"
#include "game/ui/world_level_counter.h"
#include "game/visuals/ball_silhouette.h"
#include "game/visuals/color_palette.h"
#include "game/visuals/color_palette_manager.h"
#include "game/visuals/effects_manager.h"
#include "game/visuals/set_render_queue.h"

namespace Game {

// A new component or asset type that content should name needs its header above and a place in one
// of these lists.
void RegisterTypes() {
    using Engine::Register;
    Register<GameManager, InventoryManager, InventoryItem, LevelManager, LevelController>();
    Register<PlayerController, AimIndicator, AimIndicatorLine, Ball, HoleController, HoleSnappingController,
             ChangeBallLayer, SpeedBooster, Collectible, CollectibleMover, ExplodeBowling>();
    // `GameModeController` is abstract and cannot be created itself, but it describes the fields
    // and properties that the modes share, and `BoosterGameModeController` names it as its base.
    Register<GameModeManager, GameModeController, ClassicGameModeController, CatchTheStarGameModeController,
             BoosterGameModeController>();
    // The last two are types of their own, not the methods of the same names in `GameModeManager`.
    Register<SetLevelIndexCommand, UnlockBoosterGameMode, UnlockCatchTheStarGameMode>();
    // `Rotator` is not the shell's `UIRotator`, which `BallSkinController` takes off the ball's
    // model.
    Register<CameraController, TriggerToCamera, TriggerToCameraPosition, Follower, Rotator>();
    Register<RatingPopupManager, MyLocalNotificationHandler>();
    Register<BallSilhouette, ColorPalette, ColorPaletteManager, EffectsManager, SetRenderQueue>();
    // Some of the interface lies in the nested `UI` namespace and has to be qualified; the last
    // three types here lie directly in `Game`.
    Register<UI::MenuManager, UI::MenuPanel, UI::HomeMenu, UI::InGameMenu, UI::EndGameWinMenu, UI::UiLevelBall,
             UI::EndGameStarHolder, EndGameLevelCounter, WorldLevelCounter, MenuButtonsHolder>();
    // `SkinNotificationSticker` names `NotificationSticker` as its base, yet that type is
    // registered in the next call: the lists are not ordered with bases first.
    Register<SubShopController, SubShopItem, SubShopItemUI, SubUnlockRandomItemButton,
             SubUnlockRandomRewardedItemButton, UnlockRandomItemCoins, UnlockSkinPopup, BallSkinController,
             HomeSkinButtonDisplay, SkinNotificationSticker, DynamicColorController, FixPageLayout,
             ShopViewMoneyDisplay>();
    Register<GameModeSelectionCanvas, GameModeSelector, NotificationSticker, GameModeNotificationSticker,
             SpecialLevelCanvas, SpecialLevelBallCounter, SpecialLevelBallHolderUi>();
}

}  // namespace Game
