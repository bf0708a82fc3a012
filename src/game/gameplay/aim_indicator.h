#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Game {

/// The arrow that shows the aim. It stands on the ball, points along its object's +z, and tilts up slopes.
class AimIndicator final : public Engine::Component {
public:
    /// The share of the way to the new heading that each update takes.
    static constexpr float LOOK_AT_LERP_TIME = 0.4f;

    static void Describe(Engine::TypeBuilder<AimIndicator>& type);

    Engine::Ref<Engine::Image> outlineImage;
    Engine::Ref<Engine::Image> insideImage;
    float baseSize = 1000;  ///< The images' height for each world unit.
    float MaxLength = 0;

    /// Shows the outline at full length, filled by `fill01`.
    void AimUpdate(Engine::Vector3 start, Engine::Vector3 end, float fill01);
    void Hide();

private:
    void OnStart() override;

    void SetHeight(const Engine::Image& image, float size) const;
};

}  // namespace Game
