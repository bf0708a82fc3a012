#pragma once

#include "engine/scene/component.h"

namespace Engine {
class RigidBody;
}  // namespace Engine

namespace Game {

/// Knocks a pin away when the ball hits it.
class ExplodeBowling final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ExplodeBowling>& type);

    float forceBoom = 1;  ///< Divides the push: larger means a heavier pin.
    Engine::Ref<Engine::RigidBody> rb;

private:
    void OnCollisionEnter(const Engine::Collision& hit) override;
};

}  // namespace Game
