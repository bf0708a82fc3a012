/*
 * Pushes the pin along the line from the ball's centre to its own, harder the faster the ball
 * moves.
 */
#include "game/gameplay/explode_bowling.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/gameplay/tags.h"

namespace Game {

using namespace Engine;

void ExplodeBowling::Describe(TypeBuilder<ExplodeBowling>& type) {
    type.Field("forceBoom", &ExplodeBowling::forceBoom).Field("rb", &ExplodeBowling::rb);
}

void ExplodeBowling::OnCollisionEnter(const Collision& hit) {
    const SceneObject& ball = hit.other.Owner();
    if (ball.tag != Tags::kBall) return;
    const Vector3 away = GetTransform().Position() - ball.GetTransform().Position();
    const float speed = glm::length(ball.RequireComponent<RigidBody>().Velocity());
    // The offset is not normalized, so distance counts too: 0.5 apart at speed 10 with forceBoom 2
    // gives 0.5 * 10 / 2 = 2.5. As the divisor, forceBoom must not be zero.
    rb->AddForce(away * speed / forceBoom, ForceMode::Impulse);
}

}  // namespace Game
