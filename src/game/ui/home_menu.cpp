/*
 * Sets the title's alpha outright, to 0 or 1, each time the home panel is activated, whether the
 * panel itself fades or not.
 */
#include "game/ui/home_menu.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/canvas_group.h"
#include "game/game_manager.h"

namespace Game::UI {

using namespace Engine;

void HomeMenu::Describe(TypeBuilder<HomeMenu>& type) {
    type.Base<MenuPanel>().Field("homeScreen", &HomeMenu::homeScreen);
}

void HomeMenu::OnActivate(bool /*immediate*/) {
    homeScreen->alpha = GameManager::DidLoginToday() ? 0 : 1;
}

}  // namespace Game::UI
