/*
 * Looks up the ball's animator on each call, so no set-up is needed, and hands it both flags.
 */
#include "game/ui/ui_level_ball.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace Game::UI {

using namespace Engine;

void UiLevelBall::Set(bool active, bool immediate) const {
    auto& animator = Owner().RequireComponent<Animator>();
    animator.SetBool("Active", active);
    animator.SetBool("Immediate", immediate);
}

}  // namespace Game::UI
