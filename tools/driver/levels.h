#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/modes/game_mode.h"

namespace Holmira {

/// The names of the levels in the lists of the running game's modes, sorted.
std::vector<std::string> ListedLevels();

bool IsRewardLevel(std::string_view name);

/// Makes a file of content/levels the first level of a run whose scene is loaded but has not started. Its mode is
/// known from how its name begins, classic_, star_, booster_ or reward_, unless `mode` is given. A level of the
/// mode's ordered list is played at its own index, and any other in place of the first. Throws for a name that is
/// no level.
void ChooseFirstLevel(const std::string& name, std::optional<Game::GameMode> mode = {});

}  // namespace Holmira
