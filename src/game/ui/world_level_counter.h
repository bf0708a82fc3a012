#pragma once

#include "game/ui/fading_group.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Game {

/// The level's number, written on the course. It makes way while the player aims.
class WorldLevelCounter final : public FadingGroup {
public:
    enum class Mode { Number, SpecialLevel };

    static void Describe(Engine::TypeBuilder<WorldLevelCounter>& type);

    float transitionTime = 0.1f;  ///< Seconds.
    Engine::Ref<Engine::Text> levelNumber;
    Engine::Ref<Engine::Text> specialLevelText;

    void Show() { FadeAlpha(1, transitionTime); }
    void Hide() { FadeAlpha(0, transitionTime); }
    void HideImmediate() { SetAlphaImmediate(0); }

    void SetNumber(int index);
    void SetMode(Mode mode);

private:
    void OnWake() override;
};

}  // namespace Game
