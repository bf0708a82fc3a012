/*
 * Checks forces, colliders, rays and triggers in a running scene, with the ball, body and probe of
 * PhysicsTest. Objects are made from short texts, the ball is shot, frames are run, and the
 * outcome is read from the ball's motion or the probe's counts. The expected numbers rest on 120
 * physics steps a second and a gravity of 30.
 */
#include "engine/physics/physics.h"
#include "physics_fixture.h"

namespace Engine {
namespace {

using Bodies = PhysicsTest;
using Triggers = PhysicsTest;

constexpr const char* kGround = "{at: [0, -1, 0], BoxCollider: {size: [200, 2, 200]}}";
constexpr const char* kZone = "{at: [0, 1, 5], BoxCollider: {size: 2, isTrigger: true}}";

TEST_F(Bodies, EachForceModeChangesTheVelocityInItsOwnWay) {
    body->mass = 2;
    body->useGravity = false;
    body->AddForce({9, 9, 9}, ForceMode::Impulse);
    body->AddForce({9, 9, 9}, ForceMode::Force);
    Shoot({}, {});

    // With a mass of 2 the impulse gives 4 / 2 = 2 and the velocity change its full 4, both at
    // once. The force waits for the next step: 240 / 2 for 1/120 of a second adds 1, and the steps
    // after it add nothing more.
    body->AddForce({4, 0, 0}, ForceMode::Impulse);
    body->AddForce({0, 4, 0}, ForceMode::VelocityChange);
    body->AddForce({0, 0, 240}, ForceMode::Force);
    EXPECT_EQ(body->Velocity(), Vector3(2, 4, 0)) << "while it was kinematic it took nothing";
    RunFrames(5);
    EXPECT_NEAR(body->Velocity().z, 1, 1e-5f) << "a force lasts for one step";
}

TEST_F(Bodies, DragAndTheSpinLimitHold) {
    Make(kGround);
    body->drag = 2;
    body->maxAngularVelocity = 14;
    Shoot({0, 0.5f, 0}, {0, 0, 20});
    body->SetAngularVelocity({90, 0, 0});
    RunFrames();
    EXPECT_NEAR(body->AngularVelocity().x, 14, 0.2f);
    RunSeconds(6);
    // A drag of 2 takes away twice the speed per second, so the whole way is 20 / 2 = 10.
    EXPECT_NEAR(BallPosition().z, 10, 0.05f);
}

TEST_F(Bodies, AreDrawnSmoothlyBetweenStepsAndCanBeTeleportedThere) {
    // Frames come faster than steps, so some frames have no step of their own. At a speed of 144
    // each frame should move the ball by 1; without smoothing it would jump by 144 / 120 = 1.2 or
    // stand still.
    frameSeconds = 1.0 / 144;
    body->useGravity = false;
    Shoot({}, {0, 0, 144});
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = BallPosition().z;
        RunFrames();
        EXPECT_NEAR(BallPosition().z - before, 1, 1e-3f);
    }
    ball->GetTransform().SetPosition({7, 0, 0});
    // Ten steps of 1.2 make 12, counted from the new place: the jump keeps the velocity and isn't
    // blended with the old position.
    EXPECT_LT(glm::distance(PositionAfter(10), {7, 0, 12}), 1e-3f);
}

TEST_F(Bodies, CollidersFollowTheirScaleFromNothing) {
    Make("{scale: [1, 4, 1], MeshCollider: {mesh: {Box: {size: [9, 1, 9]}}}}");
    // At scale zero the collider has no size, and it has to come back when the scale grows again.
    ball->GetTransform().SetLocalScale({});
    RunFrames();
    ball->GetTransform().SetLocalScale(Vector3(3));
    Shoot({0, 6, 0}, {});
    RunSeconds(2);
    // The box is 1 * 4 high around zero, so its top is at 2, and the ball's radius of 0.5 has
    // grown to 1.5.
    EXPECT_NEAR(BallPosition().y, 2 + 1.5f, 0.01f);
    EXPECT_EQ(probe->collisions, 1);
}

TEST_F(Bodies, ASleepingBallFallsWhenItsLayerOrItsGroundGoes) {
    SceneObject& ground = Make(kGround);
    // The order matters: the second change leaves the ground switched off, so nothing could come
    // to rest after it.
    const std::function<void()> changes[]{[&] { ball->layer = Layer::Named("BallInHole"); },
                                          [&] { ground.SetActive(false); }};
    for (const auto& change : changes) {
        ball->layer = {};
        Shoot({0, 0.5f, 0}, {});
        RunSeconds(2);
        change();
        RunFrames();
        // One frame of free fall at 60 frames a second. A ball that was still asleep would show
        // zero.
        EXPECT_NEAR(body->Velocity().y, -30.0f / 60, 1e-4f);
    }
}

TEST_F(Bodies, ARayFindsTheNearestSolid) {
    Make(kGround);
    Make(kZone);
    SceneObject& ramp = Make("Track: {path: [{ramp: 10, rise: 2}]}");
    // The zone reaches up to 2 and is met first, but a trigger isn't solid. The ramp is 5 / 10 * 2
    // = 1 high at z = 5, above the ground at 0. The direction needn't have a length of 1.
    const auto hit = Physics::Raycast({0, 10, 5}, {0, -3, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Owner(), &ramp);
    EXPECT_NEAR(hit->point.y, 1, 0.01f);
    // The ramp is 10 - 1 = 9 away, out of reach for a ray of 8.
    EXPECT_FALSE(Physics::Raycast({0, 10, 5}, -kUp, 8));
    EXPECT_FALSE(Physics::Raycast({0, 10, 5}, kUp));

    ramp.GetTransform().SetPosition({50, 0, 0});
    // No frame has run since the ramp was moved, yet the ray must already miss it and find the
    // ground.
    EXPECT_NEAR(Physics::Raycast({0, 10, 5}, -kUp).value().point.y, 0, 0.01f);
}

TEST_F(Triggers, BothSidesHearOfEnteringEachStepOfTheStayAndLeaving) {
    Make(kGround);
    for (const char* zone :
         {kZone, "{at: [0, 0.5, 5], SphereCollider: {radius: 1, isTrigger: true}}",
          "{at: [0, 0.5, 5], MeshCollider: {mesh: {Cylinder: {radius: 1}}, convex: true, isTrigger: true}}"}) {
        SCOPED_TRACE(zone);
        auto& heard = Make(zone).AddComponent<PhysicsProbe>();
        // The probe outlives the round, so its counts start again for each zone.
        probe->enters = probe->stays = probe->exits = 0;
        Shoot({0, 0.5f, 0}, {0, 0, 6});
        RunSeconds(2);
        for (const PhysicsProbe* side : {probe, &heard}) {
            EXPECT_EQ(side->enters, 1);
            // The ball touches each zone from z = 3.5 to 6.5: 1 on either side of the middle, plus
            // its own radius of 0.5. At a speed of 6 these 3 units take half a second, or 60
            // steps.
            EXPECT_NEAR(side->stays, 3.0 / 6 * 120, 1);
            EXPECT_EQ(side->exits, 1);
        }
        heard.Owner().Destroy();
    }
}

TEST_F(Triggers, ACallbackMayDoAnythingAndNoStaleNewsFollows) {
    Make(kGround);
    // Destroying the ball has to stay last, since each round shoots it again.
    const std::function<void()> deeds[]{
        [&] {
            Shoot({50, 0.5f, 0}, {});
        },
        [&] { ball->layer = Layer::Named("BallInHole"); },
        [&] { ball->SetActive(false); },
        [&] { ball->Destroy(); },
    };
    for (const auto& deed : deeds) {
        SCOPED_TRACE(&deed - deeds);
        ball->layer = {};
        ball->SetActive(true);
        auto& first = Make(kZone).AddComponent<PhysicsProbe>();
        // A child in the very same place, so the ball reaches both zones in one step. Once the
        // first zone's callback has taken the ball away, the second may not hear of it.
        auto& second = Make(kZone, &first.Owner()).AddComponent<PhysicsProbe>();
        second.GetTransform().SetLocalPosition({});
        first.onEnter = [&](Collider&) { deed(); };
        Shoot({0, 0.5f, 0}, {0, 0, 20});
        RunSeconds(1);
        EXPECT_EQ(first.enters, 1);
        EXPECT_EQ(first.stays, 0);
        EXPECT_EQ(second.enters, 0);
        first.Owner().Destroy();
    }
}

TEST_F(Triggers, AZoneThatIsSwitchedOffIsLeftAndOneThatIsDestroyedIsForgotten) {
    Make(kGround);
    SceneObject& zone = Make(kZone);
    Shoot({0, 0.5f, 5}, {});
    RunSeconds(1);
    zone.SetActive(false);
    RunFrames();
    EXPECT_EQ(probe->exits, 1);

    // The callback destroys the zone that the ball has just entered. The entry is counted, but no
    // exit follows, so that count stays at the 1 from switching off.
    probe->onEnter = [](Collider& other) { other.Owner().Destroy(); };
    zone.SetActive(true);
    RunFrames(3);
    EXPECT_EQ(probe->enters, 2);
    EXPECT_EQ(probe->exits, 1);
}

}  // namespace
}  // namespace Engine
