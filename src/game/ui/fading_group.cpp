/*
 * Fades a canvas group with a routine or a tween, or sets it at once. The four ways in all get the
 * group from StillGroup, which first ends both kinds of fade, so that two never write to it
 * together.
 */
#include "game/ui/fading_group.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "game/helpers.h"

namespace Game {

using namespace Engine;

void FadingGroup::Fade(bool visible, float seconds) {
    // StillGroup runs before the assignment, so it stops the old routine and not the new one.
    _fade = StartRoutine(Helpers::ActivateCanvasGroupOverTime(&StillGroup(), visible, seconds));
}

void FadingGroup::SetVisibleImmediate(bool visible) {
    Helpers::ActivateCanvasGroupImmediate(StillGroup(), visible);
}

void FadingGroup::FadeAlpha(float alpha, float seconds) {
    _alphaFade = Tween::Field(StillGroup(), &CanvasGroup::alpha, alpha, {.duration = seconds});
}

void FadingGroup::SetAlphaImmediate(float alpha) {
    StillGroup().alpha = alpha;
}

CanvasGroup& FadingGroup::StillGroup() {
    _fade.Stop();
    _alphaFade.Kill();
    return Owner().RequireComponent<CanvasGroup>();
}

}  // namespace Game
