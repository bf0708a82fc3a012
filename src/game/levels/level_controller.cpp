/*
 * Gathers the holes and stars found under a level's root and acts on them as groups.
 * `AssignReferences` has to run first: the methods that count, prepare or close holes and those
 * that disable stars work on the lists it fills, and find nothing to do while these are empty.
 */
#include "game/levels/level_controller.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "game/camera/trigger_to_camera.h"
#include "game/gameplay/collectible.h"
#include "game/gameplay/hole_controller.h"
#include "game/ui/world_level_counter.h"

namespace Game {

using namespace Engine;

void LevelController::Describe(TypeBuilder<LevelController>& type) {
    type.Field("hole", &LevelController::hole)
        .Field("ballStart", &LevelController::ballStart)
        .Field("worldLevelCounter", &LevelController::worldLevelCounter)
        .Field("cameraStart", &LevelController::cameraStart)
        .Field("holeSnappingStrength", &LevelController::holeSnappingStrength)
        .Property("ActiveHoleCount", &LevelController::ActiveHoleCount);
}

Vector3 LevelController::BallStartPosition() const {
    return ballStart->Position();
}

Vector3 LevelController::HolePosition() const {
    return hole->Position();
}

// Counts by the holes' own `IsActive` flag, which `DisableHole` clears, so the number falls as
// holes are closed.
int LevelController::ActiveHoleCount() const {
    return static_cast<int>(std::count_if(Holes.begin(), Holes.end(), [](const auto& each) { return each->IsActive; }));
}

void LevelController::AssignReferences() {
    const auto stars = Owner().GetComponentsInChildren<Collectible>();
    const auto holes = Owner().GetComponentsInChildren<HoleController>();
    Collectibles.assign(stars.begin(), stars.end());
    Holes.assign(holes.begin(), holes.end());
    // Every hole found counts again, so a repeated call would also revive closed ones.
    for (HoleController* each : holes) each->IsActive = true;
}

void LevelController::DisableCameras() {
    // Only the camera components are switched off; their objects remain, and with them the
    // positions that serve as anchors.
    for (Camera* camera : Owner().GetComponentsInChildren<Camera>()) camera->SetEnabled(false);
}

void LevelController::DisableCollectibles() {
    for (const auto& star : Collectibles) star->Owner().SetActive(false);
}

void LevelController::PrepareHoles() {
    for (const auto& each : Holes) each->HideSpecialRewards();
}

void LevelController::DisableHole(const Ref<HoleController>& target) {
    // A hole that is not in this level's list, or null, is ignored.
    if (std::find(Holes.begin(), Holes.end(), target) == Holes.end()) return;
    target->IsActive = false;
    target->Disappear();
}

void LevelController::Leave() {
    onLeaving.Raise();
    Owner().Destroy();
}

}  // namespace Game
