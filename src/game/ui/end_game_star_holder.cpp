/*
 * Keeps a row of stars in step with a count in the preferences. The count is also the index of the
 * next star to light, so lighting a star and storing the raised count belong together.
 */
#include "game/ui/end_game_star_holder.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type_builder.h"
#include "engine/storage/preferences.h"

namespace Game::UI {

using namespace Engine;

void EndGameStarHolder::Describe(TypeBuilder<EndGameStarHolder>& type) {
    type.Field("starAnimators", &EndGameStarHolder::starAnimators)
        .Method("DeactivateAllStars", &EndGameStarHolder::DeactivateAllStars)
        .Method("CanShowChestRoom", &EndGameStarHolder::CanShowChestRoom);
}

int EndGameStarHolder::ActiveStarsCount() {
    return Preferences::GetInt("ActiveStarsCount");
}

void EndGameStarHolder::SetActiveStarsCount(int count) {
    Preferences::SetInt("ActiveStarsCount", count);
}

void EndGameStarHolder::ActivateNextStar(bool /*rewarded*/) {
    const int count = ActiveStarsCount();
    // With 3 stars and a count of 2, star 2 is lit and 3 is stored. The next call then stops here.
    if (count < 0 || count >= StarCount()) return;
    starAnimators[count]->SetBool("Active", true);
    SetActiveStarsCount(count + 1);
}

void EndGameStarHolder::DeactivateAllStars() {
    SetActiveStarsCount(0);
    for (const auto& star : starAnimators) star->SetBool("Active", false);
}

void EndGameStarHolder::OnWake() {
    // The stored count may exceed the row, so the smaller number ends the loop.
    for (int i = 0; i < std::min(ActiveStarsCount(), StarCount()); ++i) starAnimators[i]->SetBool("Active", true);
}

}  // namespace Game::UI
