/*
 * Moves the main camera in answer to game events: by tweens, or in one jump when a level appears
 * at once. The moves and the shake share `_tweens`, which holds one tween for the position and one
 * for the rotation. A new move kills the pair before it, while a shake is skipped if any tween
 * still runs.
 */
#include "game/camera/camera_controller.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "game/camera/trigger_to_camera.h"
#include "game/game_events.h"
#include "game/levels/level_controller.h"
#include "game/levels/level_manager.h"

namespace Game {

using namespace Engine;

void CameraController::Describe(TypeBuilder<CameraController>& type) {
    type.Field("shakeCamDuration", &CameraController::shakeCamDuration)
        .Field("shakeCamStrength", &CameraController::shakeCamStrength)
        .Method("KillTweens", &CameraController::KillTweens)
        .Method("OnWinCurrentLevel", &CameraController::OnWinCurrentLevel, Access::NonPublic);
}

Ref<Camera> CameraController::MainCamera() {
    return Instance() ? Instance()->_camera : nullptr;
}

bool CameraController::IsAtRest() const {
    // True as well for an empty list, before the first move or after KillTweens.
    return std::none_of(_tweens.begin(), _tweens.end(), std::mem_fn(&TweenHandle::IsRunning));
}

void CameraController::TransitionToStartCamera(Vector3 offset) {
    // There must be a current level with its `cameraStart` set, since neither is checked.
    const TriggerToCamera& anchor = *LevelManager::CurrentLevel()->cameraStart;
    TransitionTo(anchor.cam->GetTransform(), offset, anchor.transitionTime, anchor.transitionCurve);
}

void CameraController::TransitionTo(const Transform& trs, Vector3 positionOffset, float time, const Curve& curve) {
    // Must come before `_tweens` is overwritten: KillTweens can only reach tweens whose handles
    // are still in the list.
    KillTweens();
    // Both tweens take the same duration and curve, so that position and rotation arrive together.
    const TweenOptions options{.duration = time, .ease = curve, .inPhysicsStep = true, .unscaled = true};
    _tweens = {Tween::Move(GetTransform(), trs.Position() + positionOffset, options),
               Tween::Rotate(GetTransform(), trs.Rotation(), options)};
}

void CameraController::KillTweens() {
    // The list is emptied before the first Kill, so anything that runs during a Kill finds the
    // camera at rest and can store new tweens without disturbing this loop.
    for (const TweenHandle& tween : std::exchange(_tweens, {})) tween.Kill();
}

void CameraController::OnWake() {
    SceneSingleton::OnWake();
    // The base may have destroyed this component in its own wake, so only a survivor takes the
    // camera.
    if (!IsDestroyed()) _camera = &Owner().RequireComponent<Camera>();
}

void CameraController::OnEnable() {
    GameEvents& events = GameEvents::Get();
    Listen(events.OnLoadedLevel, &CameraController::OnLoadedLevel);
    // A lambda, because a pointer to the method would not carry its default offset.
    Listen(events.OnClickedResetButton, [this] { TransitionToStartCamera(); });
    Listen(events.OnBallEnteredLoseTrigger, [this] { TransitionToStartCamera(); });
    Listen(events.OnWinCurrentLevel, &CameraController::OnWinCurrentLevel);
    Listen(events.OnTriggerCameraPosition, &CameraController::OnTriggerCameraPosition);
}

// With a `transitionDistance` of 20, an anchor now at x 25 sends the camera to x 5.
void CameraController::OnLoadedLevel(const Ref<LevelController>& levelController, bool immediate) {
    // A level that slides in still stands aside: the camera heads for where its anchor is going to be.
    if (!immediate) return TransitionToStartCamera({-LevelManager::Instance()->transitionDistance, 0, 0});

    // A tween left running would pull the camera off the anchor again.
    KillTweens();
    const Transform& anchor = levelController->cameraStart->cam->GetTransform();
    GetTransform().SetPosition(anchor.Position());
    GetTransform().SetRotation(anchor.Rotation());
}

void CameraController::OnTriggerCameraPosition(const Ref<Camera>& cam, float time, const Curve& curve) {
    TransitionTo(cam->GetTransform(), {}, time, curve);
}

void CameraController::OnWinCurrentLevel() {
    // A win during a move gets no shake, not even a later one. Past this line no tween runs, so
    // the handles can be replaced without a kill.
    if (!IsAtRest()) return;
    const ShakeOptions shake{.strength = Vector3(shakeCamStrength), .vibrato = 10, .randomness = 90, .fadeOut = true};
    _tweens = {Tween::ShakePosition(GetTransform(), shakeCamDuration, shake),
               Tween::ShakeRotation(GetTransform(), shakeCamDuration, shake)};
}

}  // namespace Game
