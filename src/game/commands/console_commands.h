#pragma once

#include "engine/console/command.h"

namespace Game {

/// Sets the level that each mode plays next. An edit is stored at once; the level on screen stays.
class SetLevelIndexCommand final : public Engine::Console::Command {
public:
    static void Describe(Engine::TypeBuilder<SetLevelIndexCommand>& type);

    int ClassicLevelIndex = 0;
    int BoosterLevelIndex = 0;
    int CatchTheStarLevelIndex = 0;

    void InitDefaultVariableValue() override;
    /// Takes a variable's label or its field's name.
    void OnValueChanged(const std::string& varName) override;
};

/// Unlocks Booster as if the player had reached its level.
class UnlockBoosterGameMode final : public Engine::Console::Command {
public:
    static void Describe(Engine::TypeBuilder<UnlockBoosterGameMode>& type);

    void Execute() override;
};

/// Unlocks Catch the Star as if the player had reached its level.
class UnlockCatchTheStarGameMode final : public Engine::Console::Command {
public:
    static void Describe(Engine::TypeBuilder<UnlockCatchTheStarGameMode>& type);

    void Execute() override;
};

}  // namespace Game
