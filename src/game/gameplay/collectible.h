#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Game {

/// A star that the ball picks up.
class Collectible final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Collectible>& type);

    float disparitionTime = 0.2f;  ///< Seconds.
    bool Collected = false;

    /// The ball has touched it: it shrinks away, once.
    void OnTrigger();
    /// Brings it back.
    void Activate();

private:
    void OnWake() override;

    void OnShrunk();
    void Grow(float seconds);

    Engine::Vector3 _defaultScale;
    Engine::TweenHandle _shrinkTween;
    Engine::TweenHandle _growTween;
};

/// Carries its object from target to target, round and round. The object must not be turned: the way to a target
/// is taken along its own axes.
class CollectibleMover final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CollectibleMover>& type);

    std::vector<Engine::Ref<Engine::Transform>> targets;
    int targetId = 0;
    float speed = 0;  ///< Units a second.
    float distanceToSwitchTarget = 0;

private:
    void OnUpdate() override;
};

}  // namespace Game
