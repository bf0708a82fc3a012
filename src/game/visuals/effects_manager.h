#pragma once

#include "engine/content/template.h"
#include "game/scene_singleton.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Game {

/// Plays the confetti of a win, the burst of a star and the splash of a fall.
class EffectsManager final : public SceneSingleton<EffectsManager> {
public:
    static void Describe(Engine::TypeBuilder<EffectsManager>& type);

    Engine::Ref<Engine::ParticleSystem> confettis;
    Engine::Template<Engine::ParticleSystem> starCollected;  ///< Each copy ends as its template says.
    Engine::Ref<Engine::ParticleSystem> plouf;
    Engine::Ref<Engine::ParticleSystem> keyCollected;  ///< The game has no keys, and never plays it.

    /// The confetti moves with `parent`, if there is one.
    void PlayConfettis(Engine::Vector3 position, Engine::SceneObject* parent);

private:
    void OnEnable() override;

    void OnWinCurrentLevel();
    void OnCollectibleCollected(Engine::Vector3 position);
    void OnBallEnteredLoseTrigger(Engine::Vector3 position);
    void DetachConfettis();
};

}  // namespace Game
