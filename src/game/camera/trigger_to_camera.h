#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Game {

/// A place for the camera. On a trigger, it calls the camera there when the ball rolls in.
class TriggerToCamera final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TriggerToCamera>& type);

    Engine::Ref<Engine::Camera> cam;  ///< The anchor. Only its transform counts.
    float transitionTime = 0.5f;      ///< Seconds.
    Engine::Curve transitionCurve;

private:
    void OnWake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
};

/// Marks an object as a place for the camera, and does nothing.
class TriggerToCameraPosition final : public Engine::Component {};

}  // namespace Game
