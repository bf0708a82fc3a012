/*
 * Lets the console show and change the level index of each mode, and unlock two of the modes.
 * SetLevelIndexCommand keeps no code per mode: its methods loop over one table that ties a mode to
 * its label, field name and member. The unlock commands pass straight on to GameModeManager.
 */
#include "game/commands/console_commands.h"

#include "engine/reflect/type_builder.h"
#include "game/modes/game_mode_controller.h"
#include "game/modes/game_mode_manager.h"

namespace Game {
namespace {

struct IndexVariable {
    const char* label;
    const char* fieldName;
    // A pointer to member, so that the constant table serves whichever command object applies it
    // with `this->*`.
    int SetLevelIndexCommand::*field;
    GameMode mode;

    // Looked up at each use, since the table is a compile-time constant and the manager exists
    // only at run time. The manager and the mode's controller must both be there.
    GameModeController& Controller() const { return *GameModeManager::Instance()->GetGameModeController(mode); }
};

constexpr IndexVariable kIndexVariables[] = {
    {"classic", "ClassicLevelIndex", &SetLevelIndexCommand::ClassicLevelIndex, GameMode::Classic},
    {"booster", "BoosterLevelIndex", &SetLevelIndexCommand::BoosterLevelIndex, GameMode::Booster},
    {"catchTheStar", "CatchTheStarLevelIndex", &SetLevelIndexCommand::CatchTheStarLevelIndex, GameMode::CatchTheStar}};

}  // namespace

void SetLevelIndexCommand::Describe(Engine::TypeBuilder<SetLevelIndexCommand>& type) {
    type.Base<Command>().Attribute(kMenuPath, "Set level index");
    for (const IndexVariable& variable : kIndexVariables) type.Field(variable.label, variable.field);
}

void SetLevelIndexCommand::InitDefaultVariableValue() {
    // Overwrites the fields with the modes' present indices, so that an edit starts from the real
    // values.
    for (const IndexVariable& variable : kIndexVariables) this->*variable.field = variable.Controller().LevelIndex();
}

void SetLevelIndexCommand::OnValueChanged(const std::string& varName) {
    for (const IndexVariable& variable : kIndexVariables) {
        // The field must already hold the new value, which is only passed on here. "booster" and
        // "BoosterLevelIndex" both reach the Booster controller; an unknown name changes nothing.
        if (varName == variable.label || varName == variable.fieldName) {
            variable.Controller().SetLevelIndex(this->*variable.field);
        }
    }
}

void UnlockBoosterGameMode::Describe(Engine::TypeBuilder<UnlockBoosterGameMode>& type) {
    type.Base<Command>().Attribute(kMenuPath, "Game Modes/Unlock Booster game mode");
}

void UnlockBoosterGameMode::Execute() {
    GameModeManager::Instance()->UnlockBoosterGameMode();
}

void UnlockCatchTheStarGameMode::Describe(Engine::TypeBuilder<UnlockCatchTheStarGameMode>& type) {
    type.Base<Command>().Attribute(kMenuPath, "Game Modes/Unlock catch the star game mode");
}

void UnlockCatchTheStarGameMode::Execute() {
    GameModeManager::Instance()->UnlockCatchTheStarGameMode();
}

}  // namespace Game
