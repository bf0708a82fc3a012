#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Game {

/// The base of the components that fade the canvas group on their own object. A new fade replaces the one that is
/// under way: left to finish, a fade-in would make a group that has faded out since take touches again.
class FadingGroup : public Engine::Component {
protected:
    /// The group takes touches only once it has faded in.
    void Fade(bool visible, float seconds);
    void SetVisibleImmediate(bool visible);

    /// These two change only the alpha, from what it is now.
    void FadeAlpha(float alpha, float seconds);
    void SetAlphaImmediate(float alpha);

private:
    /// The group, with no fade on it any more.
    Engine::CanvasGroup& StillGroup();

    Engine::RoutineHandle _fade;
    Engine::TweenHandle _alphaFade;
};

}  // namespace Game
