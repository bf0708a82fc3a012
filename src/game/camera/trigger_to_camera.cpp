/*
 * Announces through GameEvents that the ball has entered, and leaves the move itself to whoever
 * listens, such as CameraController.
 */
#include "game/camera/trigger_to_camera.h"

#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "game/game_events.h"
#include "game/gameplay/player_controller.h"
#include "game/gameplay/tags.h"

namespace Game {

using namespace Engine;

void TriggerToCamera::Describe(TypeBuilder<TriggerToCamera>& type) {
    type.Field("cam", &TriggerToCamera::cam)
        .Field("transitionTime", &TriggerToCamera::transitionTime)
        .Field("transitionCurve", &TriggerToCamera::transitionCurve);
}

void TriggerToCamera::OnWake() {
    // The anchor's camera only marks a place and is switched off. `cam` must be set, even on an
    // anchor without a trigger.
    cam->SetEnabled(false);
}

void TriggerToCamera::OnTriggerEnter(Collider& other) {
    // Other objects, and balls while no game is on, are ignored.
    if (!PlayerController::InGame() || other.Owner().tag != Tags::kBall) return;
    GameEvents::Get().OnTriggerCameraPosition.Raise(cam, transitionTime, transitionCurve);
}

}  // namespace Game
