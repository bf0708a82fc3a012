/*
 * Counts won levels and asks for a rating once the target is reached, then starts counting again.
 */
#include "game/engagement/rating_popup_manager.h"

#include "consent/rating/rating_pop_up.h"
#include "engine/reflect/type_builder.h"
#include "game/game_events.h"

namespace Game {

namespace RatingPopUp = Dravix::Consent::RatingPopUp;

void RatingPopupManager::Describe(Engine::TypeBuilder<RatingPopupManager>& type) {
    type.Field("targetLevelCountSinceLastPopup", &RatingPopupManager::targetLevelCountSinceLastPopup);
}

void RatingPopupManager::ShowRatingPopUp() {
    Engine::Log::Info("Showing rating popup");
    RatingPopUp::ShowRatePopUp("Enjoying Holmira?", "Tap a star to rate it on the App Store.", "EndGame")
        .Catch([](const std::exception& error) {
            // A Refusal is an expected answer and stays silent; other errors are logged.
            if (!dynamic_cast<const RatingPopUp::Refusal*>(&error)) Engine::Log::Exception(error);
        });
}

void RatingPopupManager::OnWake() {
    SceneSingleton::OnWake();
    // A component that the base has just destroyed must not start counting.
    if (!IsDestroyed()) GameEvents::Get().OnWinCurrentLevel.Add(this, &RatingPopupManager::OnWinCurrentLevel);
}

void RatingPopupManager::OnWinCurrentLevel() {
    // With a target of 3, two wins return here and the third shows the popup.
    if (++_levelCountSinceLastPopup < targetLevelCountSinceLastPopup) return;
    ShowRatingPopUp();
    // Also after a refusal, so the next try waits for a full count.
    _levelCountSinceLastPopup = 0;
}

}  // namespace Game
