/*
 * Shows one game mode as a tile with its lock, level and progress, and selects that mode on a
 * click. The numbers are read from the mode's controller when UpdateView is called, so the tile
 * keeps no copy that could go stale. The current mode reaches it by an event instead.
 */
#include "game/ui/game_mode_selector.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_events.h"
#include "game/modes/game_mode_controller.h"
#include "game/modes/game_mode_manager.h"

namespace Game {

using namespace Engine;

void GameModeSelector::Describe(TypeBuilder<GameModeSelector>& type) {
    type.Field("gameMode", &GameModeSelector::gameMode)
        .Field("targetLevelCount", &GameModeSelector::targetLevelCount)
        .Field("currentLevelText", &GameModeSelector::currentLevelText)
        .Field("targetLevelText", &GameModeSelector::targetLevelText)
        .Field("progressFill", &GameModeSelector::progressFill)
        .Method("UpdateView", &GameModeSelector::UpdateView)
        .Method("OnClickedSelectButton", &GameModeSelector::OnClickedSelectButton);
}

// Calls the event's handler directly, so that the tile knows the present mode without waiting for
// a change.
void GameModeSelector::Initialize() const {
    OnGameModeChanged(GameModeManager::CurrentGameMode());
}

void GameModeSelector::UpdateView() const {
    const GameModeController& controller = *GameModeManager::Instance()->GetGameModeController(gameMode);
    const int index = controller.LevelIndex();
    targetLevelText->SetText(fmt::format("/ {0}", targetLevelCount));
    SetLook("Unlocked", controller.Unlocked());
    SetNew(controller.Unlocked() && index == 0);
    currentLevelText->SetText(std::to_string(index + 1));
    // For index 3 and a target of 10 the texts read 4 and / 10, and the fill is 0.3. The casts
    // prevent integer division, and the max avoids dividing by a target of 0.
    progressFill->SetFillAmount(static_cast<float>(index) / static_cast<float>(std::max(targetLevelCount, 1)));
}

void GameModeSelector::OnClickedSelectButton() const {
    // The mode is set before the menu closes, so that whatever the closing sets off finds the new
    // one.
    GameModeManager::SetCurrentGameMode(gameMode);
    GameModeManager::Instance()->CloseMenu();
}

void GameModeSelector::OnEnable() {
    Listen(GameEvents::Get().OnGameModeChanged, &GameModeSelector::OnGameModeChanged);
}

void GameModeSelector::SetLook(const char* parameter, bool value) const {
    Owner().RequireComponent<Animator>().SetBool(parameter, value);
}

}  // namespace Game
