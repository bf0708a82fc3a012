/*
 * Gives physics tests a ball that waits out of the way until it's shot, and a probe that counts
 * trigger and collision events. Steps happen while frames run and call back into the test through
 * the probe's hooks. PositionAfter takes over the onStep hook, so a test can't keep its own there
 * across that call.
 */
#pragma once

#include <functional>
#include <optional>

#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace Engine {

/// Counts what physics tells its object, and runs what a test hands it.
class PhysicsProbe final : public Component {
public:
    int enters = 0;
    int stays = 0;
    int exits = 0;
    int collisions = 0;
    // The hooks start as functions that do nothing, because calling an empty std::function throws.
    std::function<void(Collider&)> onEnter = [](Collider&) {};
    std::function<void()> onStep = [] {};
    std::function<void()> onUpdate = [] {};

private:
    void OnTriggerEnter(Collider& other) override {
        ++enters;
        onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { ++exits; }
    void OnCollisionEnter(const Collision&) override { ++collisions; }
    void OnPhysicsStep() override { onStep(); }
    void OnUpdate() override { onUpdate(); }
};

/// A run with a ball that waits to be shot.
class PhysicsTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Kinematic, so that it doesn't fall while a test builds its level, and far below whatever
        // is built around zero.
        ball = &Make("{name: Ball, at: [0, -99, 0], SphereCollider: {}, RigidBody: {isKinematic: true}}");
        body = ball->GetComponent<RigidBody>();
        probe = &ball->AddComponent<PhysicsProbe>();
    }

    void Shoot(Vector3 from, Vector3 velocity) {
        // Going kinematic ends the motion of the shot before. The impulse has to come after the
        // switch back, as a kinematic body takes no force. It equals the velocity only for a mass
        // of 1.
        body->SetKinematic(true);
        ball->GetTransform().SetPosition(from);
        body->SetKinematic(false);
        body->AddForce(velocity, ForceMode::Impulse);
    }

    Vector3 BallPosition() const { return ball->GetTransform().Position(); }

    /// Where the ball is after that many more physics steps.
    Vector3 PositionAfter(int steps) {
        std::optional<Vector3> position;
        probe->onStep = [&] {
            // The hook runs before its step moves anything, so the call that finds 0 left sees the
            // ball after exactly that many steps. Further calls in the same frame count below zero
            // and change nothing.
            if (steps-- == 0) position = BallPosition();
        };
        while (!position) RunFrames();
        // The hook refers to local variables, so it mustn't outlive the call.
        probe->onStep = [] {};
        return *position;
    }

    SceneObject* ball = nullptr;
    RigidBody* body = nullptr;
    PhysicsProbe* probe = nullptr;
};

}  // namespace Engine
