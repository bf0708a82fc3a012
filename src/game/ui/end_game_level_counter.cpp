/*
 * Lights the row of balls up to a given index, in one of two ways that differ in how much is
 * animated. Both check the index first and leave the row as it was when it is refused.
 */
#include "game/ui/end_game_level_counter.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"

namespace Game {

using namespace Engine;

void EndGameLevelCounter::Describe(TypeBuilder<EndGameLevelCounter>& type) {
    type.Field("uiLevelBalls", &EndGameLevelCounter::uiLevelBalls)
        .Method("DeactivateAll", &EndGameLevelCounter::DeactivateAll);
}

void EndGameLevelCounter::ActivateUpToIndex(int index) const {
    if (!CheckIndex(index)) return;
    for (int i = 0; i < Count(); ++i) uiLevelBalls[i]->SetActive(i <= index);
}

void EndGameLevelCounter::ActivateUpToIndexImmediate(int index) const {
    if (!CheckIndex(index)) return;
    for (int i = 0; i < Count(); ++i) {
        // With index 2 in a row of 5, balls 0 and 1 are lit at once, ball 2 is animated, and balls
        // 3 and 4 are put out at once.
        i == index ? uiLevelBalls[i]->SetActive(true) : uiLevelBalls[i]->SetActiveImmediate(i < index);
    }
}

void EndGameLevelCounter::DeactivateAll() const {
    for (const auto& ball : uiLevelBalls) ball->SetActive(false);
}

bool EndGameLevelCounter::CheckIndex(int index) const {
    const bool valid = index >= 0 && index <= Count();
    if (!valid) Log::Error(fmt::format("Invalid index {0} in UiLevelBalls", index));
    return valid;
}

}  // namespace Game
