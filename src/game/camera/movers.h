#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Game {

/// Trails after another transform.
class Follower final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Follower>& type);

    Engine::Ref<Engine::Transform> target;
    float followSpeed = 0.5f;  ///< The share of the way that it makes up in each physics step.
    Engine::Vector3 offset;
    bool useDefaultOffset = true;  ///< It keeps the offset that it had at its start, not `offset`.

    void CalculateDefaultOffset();

private:
    void OnStart() override { CalculateDefaultOffset(); }
    void OnPhysicsStep() override;

    Engine::Vector3 _defaultOffset;
};

/// Spins its object about its own up axis.
class Rotator final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Rotator>& type);

    float anglePerSecond = 360;

private:
    void OnUpdate() override;
};

}  // namespace Game
