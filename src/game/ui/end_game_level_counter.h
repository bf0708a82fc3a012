#pragma once

#include <vector>

#include "game/ui/ui_level_ball.h"

namespace Game {

/// The win screen's row of balls: how far the player has come towards the next palette.
class EndGameLevelCounter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EndGameLevelCounter>& type);

    std::vector<Engine::Ref<UI::UiLevelBall>> uiLevelBalls;

    /// Lights the balls up to and including that one.
    void ActivateUpToIndex(int index) const;
    /// The same, but only that last one is animated.
    void ActivateUpToIndexImmediate(int index) const;
    void DeactivateAll() const;

private:
    int Count() const { return static_cast<int>(uiLevelBalls.size()); }
    bool CheckIndex(int index) const;
};

}  // namespace Game
