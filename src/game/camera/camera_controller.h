#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "game/scene_singleton.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Game {

class LevelController;

/// Glides the main camera, which is on its object, from anchor to anchor. It never follows the ball.
class CameraController final : public SceneSingleton<CameraController> {
public:
    static void Describe(Engine::TypeBuilder<CameraController>& type);

    /// Null until the controller has woken.
    static Engine::Ref<Engine::Camera> MainCamera();

    float shakeCamDuration = 0.7f;  ///< Seconds.
    float shakeCamStrength = 0.3f;  ///< Units, and degrees.

    /// No move and no shake is under way.
    bool IsAtRest() const;

    void TransitionToStartCamera(Engine::Vector3 offset = {});
    /// Replaces the move that is under way.
    void TransitionTo(const Engine::Transform& trs, Engine::Vector3 positionOffset, float time,
                      const Engine::Curve& curve);
    void KillTweens();

private:
    void OnWake() override;
    void OnEnable() override;

    void OnLoadedLevel(const Engine::Ref<LevelController>& levelController, bool immediate);
    void OnTriggerCameraPosition(const Engine::Ref<Engine::Camera>& cam, float time, const Engine::Curve& curve);
    void OnWinCurrentLevel();

    Engine::Ref<Engine::Camera> _camera;
    std::vector<Engine::TweenHandle> _tweens;  ///< Of one move, or of one shake.
};

}  // namespace Game
