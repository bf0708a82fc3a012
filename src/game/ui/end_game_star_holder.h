#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Game::UI {

/// A row of stars that are lit one by one, and stay lit from run to run.
class EndGameStarHolder final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EndGameStarHolder>& type);

    static int ActiveStarsCount();
    static void SetActiveStarsCount(int count);

    std::vector<Engine::Ref<Engine::Animator>> starAnimators;

    /// Does nothing once all are lit.
    void ActivateNextStar(bool rewarded);
    void DeactivateAllStars();
    bool CanShowChestRoom() const { return ActiveStarsCount() == StarCount(); }

private:
    void OnWake() override;

    int StarCount() const { return static_cast<int>(starAnimators.size()); }
};

}  // namespace Game::UI
