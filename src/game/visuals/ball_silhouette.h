#pragma once

#include "engine/scene/component.h"

namespace Engine {
class MeshRenderer;
}

namespace Game {

class Ball;

/// Shows the ball through the course while a shot rolls it on the surface, so that a loop, a tunnel or a bridge
/// never hides it. Its own mesh is drawn only where something nearer hides the ball. It is off once the ball has gone
/// through the ground into a cup, where the rim would otherwise show it.
class BallSilhouette final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BallSilhouette>& type);

    Engine::Ref<Ball> ball;

private:
    void OnWake() override;
    void OnLateUpdate() override;

    Engine::Ref<Engine::MeshRenderer> _renderer;
};

}  // namespace Game
