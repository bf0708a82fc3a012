/*
 * Holds the mode tiles found below its object and passes refreshes on to them. Initialize has to
 * come first: until then the list is empty, and opening the overlay refreshes no tile.
 */
#include "game/ui/game_mode_selection_canvas.h"

#include "engine/reflect/type_builder.h"
#include "game/modes/game_mode_manager.h"
#include "game/ui/game_mode_selector.h"

namespace Game {

using namespace Engine;

void GameModeSelectionCanvas::Describe(TypeBuilder<GameModeSelectionCanvas>& type) {
    type.Method("CloseMenu", &GameModeSelectionCanvas::CloseMenu)
        .Method("UpdateView", &GameModeSelectionCanvas::UpdateView);
}

void GameModeSelectionCanvas::Initialize() {
    const auto tiles = Owner().GetComponentsInChildren<GameModeSelector>();
    // Replaces the whole list, so a repeated call does not enter a tile twice.
    _gameModeSelectors.assign(tiles.begin(), tiles.end());
    for (GameModeSelector* tile : tiles) tile->Initialize();
}

void GameModeSelectionCanvas::Open() {
    Fade(true, kFadeSeconds);
    UpdateView();
}

void GameModeSelectionCanvas::UpdateView() const {
    for (const auto& tile : _gameModeSelectors) tile->UpdateView();
}

void GameModeSelectionCanvas::CloseMenu() const {
    GameModeManager::Instance()->CloseMenu();
}

}  // namespace Game
