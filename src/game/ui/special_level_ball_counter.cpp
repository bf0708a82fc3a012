/*
 * Shows the balls that are left as a row of icons. Initialize gathers and lights them, and each
 * removal puts out the one at a falling index.
 */
#include "game/ui/special_level_ball_counter.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Game {

using namespace Engine;

void SpecialLevelBallHolderUi::Initialize() {
    _animator = &Owner().RequireComponent<Animator>();
}

void SpecialLevelBallHolderUi::ShowBall() const {
    _animator->SetBool("BallVisible", true);
}

void SpecialLevelBallHolderUi::HideBall() const {
    _animator->SetBool("BallVisible", false);
}

void SpecialLevelBallCounter::Initialize() {
    const auto holders = Owner().GetComponentsInChildren<SpecialLevelBallHolderUi>();
    BallHolders.assign(holders.begin(), holders.end());
    // Each holder needs its animator before ActivateAllBalls calls ShowBall on it.
    for (SpecialLevelBallHolderUi* holder : holders) holder->Initialize();
    ActivateAllBalls();
}

void SpecialLevelBallCounter::ActivateAllBalls() {
    // On an empty row the unsigned size() - 1 below would wrap round to a huge index.
    if (BallHolders.empty()) return Log::Error("BallHolders is null, error.");
    for (const auto& holder : BallHolders) holder->ShowBall();
    _currentBall = BallHolders.size() - 1;
}

void SpecialLevelBallCounter::RemoveNextBall() {
    if (BallHolders.empty()) return;
    BallHolders.at(_currentBall)->HideBall();
    // With three icons, removals hide 2, 1 and 0; the index then stays at 0.
    if (_currentBall > 0) --_currentBall;
}

}  // namespace Game
