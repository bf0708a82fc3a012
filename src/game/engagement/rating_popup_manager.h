#pragma once

#include "game/scene_singleton.h"

namespace Game {

/// Asks for a rating after every so many wins of a run.
class RatingPopupManager final : public SceneSingleton<RatingPopupManager> {
public:
    static void Describe(Engine::TypeBuilder<RatingPopupManager>& type);

    int targetLevelCountSinceLastPopup = 10;

    static void ShowRatingPopUp();

private:
    void OnWake() override;
    void OnWinCurrentLevel();

    int _levelCountSinceLastPopup = 0;
};

}  // namespace Game
