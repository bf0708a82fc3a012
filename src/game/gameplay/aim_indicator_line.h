#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {
class LineRenderer;
}  // namespace Engine

namespace Game {

/// Shows the aim as a line of evenly spaced points, with the line renderer on its object.
class AimIndicatorLine final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AimIndicatorLine>& type);

    float pointDistance = 0.5f;
    float MaxLength = 0;
    int PointCount = 0;

    void Initialize(float maxLength);
    void AimUpdate(Engine::Vector3 start, Engine::Vector3 end, float fill01);
    /// The line stays as it was last aimed.
    void Hide() {}

private:
    void OnWake() override;

    Engine::Ref<Engine::LineRenderer> _line;
};

}  // namespace Game
