/*
 * Switches the silhouette's renderer each frame by the ball's travel flag and layer.
 */
#include "game/visuals/ball_silhouette.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/gameplay/ball.h"

namespace Game {

using namespace Engine;

void BallSilhouette::Describe(TypeBuilder<BallSilhouette>& type) {
    type.Field("ball", &BallSilhouette::ball);
}

void BallSilhouette::OnWake() {
    _renderer = &Owner().RequireComponent<MeshRenderer>();
}

void BallSilhouette::OnLateUpdate() {
    const bool onTheSurface = ball->Owner().layer == Layer::Named("BallOnSurface");
    // Both must hold: a ball at rest on the surface gets no silhouette, nor does a travelling one
    // on another layer.
    _renderer->SetEnabled(ball->IsTraveling && onTheSurface);
}

}  // namespace Game
