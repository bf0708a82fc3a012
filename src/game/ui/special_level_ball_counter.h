#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Game {

/// One ball icon of a reward level. The animator on its object shows and hides it.
class SpecialLevelBallHolderUi final : public Engine::Component {
public:
    void Initialize();
    void ShowBall() const;
    void HideBall() const;

private:
    Engine::Ref<Engine::Animator> _animator;
};

/// The row of balls that are left in a reward level. They go from the last to the first.
class SpecialLevelBallCounter final : public Engine::Component {
public:
    std::vector<Engine::Ref<SpecialLevelBallHolderUi>> BallHolders;

    void Initialize();
    void ActivateAllBalls();
    void RemoveNextBall();

private:
    std::size_t _currentBall = 0;
};

}  // namespace Game
