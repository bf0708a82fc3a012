/*
 * Turns game events into particle effects. The confetti and the splash are single systems that are
 * moved into place and played again, while every collected star gets a burst of its own from a
 * template. The confetti becomes a child of the level that was won, so it has to be released
 * before that level goes, and two different events do that.
 */
#include "game/visuals/effects_manager.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/effects/particle_system.h"
#include "game/game_events.h"
#include "game/levels/level_controller.h"
#include "game/levels/level_manager.h"

namespace Game {

using namespace Engine;

void EffectsManager::Describe(TypeBuilder<EffectsManager>& type) {
    type.Field("confettis", &EffectsManager::confettis)
        .Field("starCollected", &EffectsManager::starCollected)
        .Field("plouf", &EffectsManager::plouf)
        .Field("keyCollected", &EffectsManager::keyCollected);
}

void EffectsManager::PlayConfettis(Vector3 position, SceneObject* parent) {
    confettis->GetTransform().SetPosition(position);
    confettis->Owner().SetParent(parent);
    confettis->Play();
}

void EffectsManager::OnEnable() {
    GameEvents& events = GameEvents::Get();
    Listen(events.OnLoadedLevelFinishedTransition, &EffectsManager::DetachConfettis);
    Listen(events.OnWinCurrentLevel, &EffectsManager::OnWinCurrentLevel);
    Listen(events.OnCollectibleCollected, &EffectsManager::OnCollectibleCollected);
    Listen(events.OnBallEnteredLoseTrigger, &EffectsManager::OnBallEnteredLoseTrigger);
}

void EffectsManager::OnWinCurrentLevel() {
    LevelController& level = *LevelManager::CurrentLevel();
    PlayConfettis(level.HolePosition(), &level.Owner());
    // Added on the level itself, so each win has to register anew with the level that is current
    // then.
    level.onLeaving.Add(this, &EffectsManager::DetachConfettis);
}

void EffectsManager::OnCollectibleCollected(Vector3 position) {
    starCollected.Instantiate({.position = position});
}

void EffectsManager::OnBallEnteredLoseTrigger(Vector3 position) {
    plouf->GetTransform().SetPosition(position);
    plouf->Play();
}

void EffectsManager::DetachConfettis() {
    // Only the parent changes here; the effect is neither stopped nor moved to another place.
    confettis->Owner().SetParent(nullptr);
}

}  // namespace Game
