/*
 * Lists the levels of the running game and prepares its saved state so that a chosen one comes up
 * first. The choice is made by writing the mode, the unlocking, the level lists and the indices
 * that the game reads when it starts, so it has to happen after the scene is loaded and before the
 * first frame. Reward levels take a path of their own, through the Classic mode's special levels.
 */
#include "driver/levels.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "game/modes/classic_game_mode_controller.h"
#include "game/modes/game_mode_manager.h"

namespace Holmira {
namespace {

using namespace Game;

GameMode ModeOf(const std::string& name) {
    if (name.starts_with("classic_") || IsRewardLevel(name)) return GameMode::Classic;
    if (name.starts_with("star_")) return GameMode::CatchTheStar;
    if (name.starts_with("booster_")) return GameMode::Booster;
    throw std::invalid_argument("A level's name begins with classic_, star_, booster_ or reward_, unlike " + name);
}

// The index returned is valid in every case: a listed level keeps its place, while an unlisted one
// overwrites entry 0, which is created first if the list is empty.
int PlaceIn(std::vector<LevelTemplate>& list, const LevelTemplate& level) {
    const auto listed = std::ranges::find(list, level);
    if (listed != list.end()) return static_cast<int>(listed - list.begin());
    if (list.empty()) list.emplace_back();
    list.front() = level;
    return 0;
}

}  // namespace

std::vector<std::string> ListedLevels() {
    // A set, because one level may stand in several lists; it also gives the sorted order.
    std::set<std::string> names;
    const auto add = [&names](const std::vector<LevelTemplate>& list) {
        for (const LevelTemplate& level : list) names.insert(level.Name());
    };
    for (const GameModeController* mode : Engine::Scenes::FindAll<GameModeController>()) {
        add(mode->levelTemplates);
        add(mode->easyLevelTemplates);
        add(mode->hardLevelTemplates);
    }
    add(GameModeManager::Instance()->Classic()->specialLevels);
    return {names.begin(), names.end()};
}

bool IsRewardLevel(std::string_view name) {
    return name.starts_with("reward_");
}

void ChooseFirstLevel(const std::string& name, std::optional<GameMode> chosenMode) {
    const GameMode mode = chosenMode.value_or(ModeOf(name));
    const LevelTemplate level("levels/" + name);
    if (!level) throw std::invalid_argument("There is no level " + name);

    // Stored as an earlier run would have left it: announcing the change would load a level too early.
    Engine::Preferences::SetString("CurrentGameMode", Engine::NameOf(mode));
    GameModeController& controller = *GameModeManager::Instance()->GetGameModeController(mode);
    controller.SetUnlocked(true);

    if (IsRewardLevel(name) && mode == GameMode::Classic) {
        // With this level as the only special one, whichever the game picks is the right one. The
        // last special index of -1 matches no level index, so none counts as played yet.
        GameModeManager::Instance()->Classic()->specialLevels = {level};
        controller.SetLevelIndex(GameModeController::LEVEL_COLOR_BATCH_SIZE);
        ClassicGameModeController::SetLastSpecialLevelIndex(-1);
        return;
    }
    controller.SetLevelIndex(PlaceIn(controller.levelTemplates, level));
    // The opposite case: an ordinary level whose index is also due for a reward level. Recording
    // that index as used lets the chosen level itself be played. The index must be set before this
    // is asked.
    if (mode == GameMode::Classic && GameModeManager::Instance()->Classic()->IsSpecialRewardLevel()) {
        ClassicGameModeController::SetLastSpecialLevelIndex(controller.LevelIndex());
    }
}

}  // namespace Holmira
