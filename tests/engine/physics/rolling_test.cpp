/*
 * Rolls the ball over whole courses with joints, walls, loops, bends, ramps, pins and a turning
 * bar, and compares its height, speed or energy with what ideal motion would give. Some tests
 * change frameSeconds, because the outcome has to hang on the physics steps and not on how often
 * frames are drawn. Courses made in a loop stand in the same place, so each is destroyed before
 * the next one comes.
 */
#include "engine/core/time.h"
#include "physics_fixture.h"

namespace Engine {
namespace {

using Rolling = PhysicsTest;

// Starts with a line break and has no indent, so it can follow an "at:" line directly. The
// cylinder is 2 high, so a pin whose middle is at y = 1 stands on the ground.
constexpr const char* kPin = R"(
RigidBody: {mass: 0.3, startAsleep: true}
MeshCollider: {convex: true, mesh: {Cylinder: {radius: 0.35, height: 2, taper: 0.6}}}
)";

TEST_F(Rolling, NeitherHopsNorSlowsAtJoints) {
    std::string steps, boxes, decks;
    // The same flat way of 60 is built three times from pieces of 4: as steps of one track, as
    // boxes and as decks. The decks are open at both ends, or a rail would stand across each
    // joint.
    for (int z = 0; z < 60; z += 4) {
        steps += "{straight: 4},";
        boxes += fmt::format("{{at: [0, -1, {}], BoxCollider: {{size: [6, 2, 4]}}}},", z + 2);
        decks +=
            fmt::format("{{at: [0, 0, {}], Deck: {{outline: [[-3, 0], [3, 0], [3, 4], [-3, 4]], open: [0, 2]}}}},", z);
    }
    for (const std::string& ground :
         {"Track: {path: [" + steps + "]}", "children: [" + boxes + "]", "children: [" + decks + "]"}) {
        SceneObject& course = Make(ground);
        for (float speed = 5; speed <= 45; speed += 2.5f) {
            SCOPED_TRACE(fmt::format("{} at {}", ground.substr(0, 50), speed));
            // Slightly aslant, so that joints aren't met squarely. Over 50 units the ball drifts
            // by about 2, from x = -1 to 1, and stays clear of the edges.
            Shoot({-1, 0.5f, 1}, Normalized({0.04f, 0, 1}) * speed);
            float highest = 0;
            probe->onStep = [&] { highest = std::max(highest, BallPosition().y); };
            RunSeconds(50 / speed);
            // Rolling, the middle stays at the radius of 0.5, so anything higher is a hop.
            EXPECT_NEAR(highest, 0.5f, 0.002f);
            EXPECT_NEAR(glm::length(body->Velocity()), speed, speed * 0.001f);
        }
        course.Destroy();
    }
}

TEST_F(Rolling, NoShotPassesAWallOrSkipsATriggerAndEachBouncesAlike) {
    for (const char* wall : {"Track: {width: 40, path: [{straight: 10}]}",
                             "children: [{Track: {width: 40, path: [{straight: 20}]}},"
                             "{at: [0, 1, 10.05], BoxCollider: {size: [40, 2, 0.1], bounciness: 0.8}}]"}) {
        SceneObject& course = Make(wall);
        Make("{at: [0, 1, 5], BoxCollider: {size: [40, 2, 0.01], isTrigger: true}}", &course);
        // Steps of 0.55 let the ball meet the wall at different moments within a physics step.
        for (float speed = 5; speed <= 60; speed += 0.55f) {
            SCOPED_TRACE(fmt::format("{} at {}", wall, speed));
            probe->enters = probe->exits = 0;
            Shoot({0, 0.5f, 3}, {speed / 4, 0, speed});
            // The ball's middle travels 6.5 to z = 9.5, where it touches the wall. The time left
            // covers 8 more at full speed, so 6.4 at 0.8 of it, back to about z = 3.1. That
            // crosses the trigger at z = 5 twice.
            RunSeconds(14.5 / speed + 0.01);
            // Only the part of the speed that runs into the wall is turned round and reduced; the
            // part along it is kept.
            EXPECT_LT(glm::distance(body->Velocity(), {speed / 4, 0, speed * -0.8f}), 0.02f);
            EXPECT_EQ(probe->enters, 2);
            EXPECT_EQ(probe->exits, 2);
        }
        course.Destroy();
    }
}

TEST_F(Rolling, GoesRoundALoopOnlyWhenFastEnough) {
    Make("Track: {width: 4, path: [{straight: 6}, {loop: 4}, {straight: 200}]}");
    float highest = 0;
    probe->onStep = [&] { highest = std::max(highest, BallPosition().y); };
    for (float speed = 26; speed <= 60; ++speed) {
        SCOPED_TRACE(speed);
        highest = 0;
        Shoot({0, 0.5f, 1}, {0, 0, speed});
        RunSeconds(2);
        // The loop is 8 high, and the ball hangs from its top with its middle 0.5 lower.
        EXPECT_NEAR(highest, 7.5f, 0.1f);
        // The way out lies 5.2 to the side. On a width of 4 the ball's middle has 2 - 0.5 = 1.5 of
        // room on either side.
        EXPECT_NEAR(BallPosition().x, 5.2f, 1.6f);
        EXPECT_NEAR(BallPosition().y, 0.5f, 0.01f);
        EXPECT_GT(body->Velocity().z, speed * 0.88f);
    }
    // A speed of 14 is enough to climb 14 * 14 / (2 * 30), about 3.3, which is less than half the
    // loop, so the ball rolls back.
    Shoot({0, 0.5f, 1}, {0, 0, 14});
    RunSeconds(1.5);
    EXPECT_LT(body->Velocity().z, 0);
}

TEST_F(Rolling, KeepsItsEnergyThroughBendsAndRamps) {
    for (const char* step : {"{bend: left, radius: 8}", "{bend: right, angle: 180, radius: 8, bank: 15}",
                             "{ramp: 12, rise: 2}", "{bend: left, angle: 180, radius: 8, rise: -3}"}) {
        SCOPED_TRACE(step);
        SceneObject& course = Make(fmt::format("Track: {{path: [{{straight: 4}}, {}, {{straight: 200}}]}}", step));
        // For each unit of mass: half the square of the speed, plus gravity of 30 times the
        // height. Rails may cost some of it, but a gain would mean that a joint or a slope pushes
        // the ball.
        const auto energy = [&] { return glm::dot(body->Velocity(), body->Velocity()) / 2 + 30 * BallPosition().y; };
        Shoot({0, 0.5f, 1}, {0, 0, 18});
        const float before = energy();
        RunSeconds(4);
        // Shows that the ball got through the step and well along the last straight, and isn't
        // stuck with its energy intact.
        EXPECT_GT(glm::length(BallPosition()), 25);
        EXPECT_GT(energy(), before * 0.6f);
        EXPECT_LT(energy(), before * 1.01f);
        course.Destroy();
    }
}

TEST_F(Rolling, LeavesAKickerAtItsAngle) {
    Make("Track: {path: [{straight: 4}, {kicker: 4, angle: 25}]}");
    Shoot({0, 0.5f, 1}, {0, 0, 30});
    while (BallPosition().z < 7.3f) RunFrames();
    // Read as soon as the ball is past z = 7.3, before gravity has had time to bend a flight
    // downwards.
    EXPECT_NEAR(SignedAngle(body->Velocity(), kForward, kRight), 24, 1.5f);
}

TEST_F(Rolling, AShotEndsAlikeAtAnyFrameRateAndAfterAnyOtherShot) {
    body->drag = 0.4f;
    std::optional<Vector3> first;
    for (const double rate : {60, 30, 144, 47}) {
        SCOPED_TRACE(rate);
        frameSeconds = 1 / rate;
        SceneObject& other = Make("Deck: {outline: [[-5, 0], [5, 0], [0, 20]]}");
        // A shot that differs with each rate, on other ground and with spin. Nothing of it may
        // carry over into the one that is compared.
        Shoot({0, 0.5f, 2}, {rate / 9, 0, 20});
        body->SetAngularVelocity({3, 4, 5});
        RunSeconds(rate / 100);
        other.Destroy();

        SceneObject& course = Make(
            "Track: {path: [{straight: 14}, {corner: right, cut: 5}, {ramp: 9, rise: -1}, {bend: left}, {straight: "
            "9}]}");
        std::vector<SceneObject*> pins{&Make(kPin, &course), &Make(kPin, &course)};
        pins[0]->GetTransform().SetPosition({0.6f, 1, 8});
        pins[1]->GetTransform().SetPosition({-0.4f, 1, 10});
        probe->collisions = 0;
        Shoot({0, 0.5f, 2}, {0.5f, 0, 30});
        // Counted in steps, five seconds' worth, because a time wouldn't end on the same step at
        // every rate.
        const Vector3 end = PositionAfter(600);
        EXPECT_GT(glm::distance(pins[0]->GetTransform().Position(), {0.6f, 1, 8}), 1);
        // Exactly equal, with no tolerance: the smallest difference in the order or number of
        // steps would grow with every bounce. The first round has nothing to compare with and is
        // checked against itself.
        EXPECT_EQ(end, first.value_or(end));
        first = end;
        course.Destroy();
    }
}

TEST_F(Rolling, ATurningBarStrikesWithItsRealSpeedAtAnyFrameRate) {
    Make("Track: {width: 60, rails: false, path: [{straight: 60}]}");
    for (const double rate : {30, 60, 144}) {
        SCOPED_TRACE(rate);
        frameSeconds = 1 / rate;
        SceneObject& hub = Make(R"(
at: [0, 0.5, 30]
children: [{at: [2, 0, 0], BoxCollider: {size: [4, 1, 0.2], bounciness: 1}}]
)");
        // The bar is turned only by setting its hub's rotation once a frame, so its speed has to
        // be worked out from the change. At 30 frames a second one such turn is spread over four
        // steps.
        hub.AddComponent<PhysicsProbe>().onUpdate = [&hub] {
            hub.GetTransform().SetRotation(hub.GetTransform().Rotation() * AngleAxis(120 * Time::Delta(), kUp));
        };
        Shoot({-0.6f, 0.5f, 27}, {});  // Asleep by the time that the bar comes, along -z and at 3 from its axis.
        RunSeconds(1);
        // At 3 from the axis the bar moves at 3 * 2.09, about 6.3. With full bounciness a resting
        // ball leaves at twice that. It lies 0.6 to the side, its radius plus half the bar's
        // thickness, so the bar points along -z as they touch and the push is purely along x.
        EXPECT_LT(glm::distance(body->Velocity(), {-2 * 3 * glm::radians(120.0f), 0, 0}), 0.2f);
        hub.Destroy();
    }
}

TEST_F(Rolling, PinsSlideWithTheirLevelAndFallOnlyWhenHit) {
    SceneObject& level = Make("{at: [30, 0, 0], Track: {path: [{straight: 40}]}}");
    SceneObject& pin = Make(std::string("at: [0.2, 1, 8]") + kPin, &level);
    const auto& pinProbe = pin.AddComponent<PhysicsProbe>();
    // The level moves by 1 each frame and carries the sleeping pin as its child. An exact position
    // and no collisions show that physics left it alone all the way.
    for (float x = 29; x >= 0; --x) {
        level.GetTransform().SetPosition({x, 0, 0});
        RunFrames();
    }
    RunSeconds(1);
    EXPECT_EQ(pin.GetTransform().Position(), Vector3(0.2f, 1, 8));
    EXPECT_EQ(pinProbe.collisions, 0);

    body->drag = 1;
    Shoot({0, 0.5f, 2}, {0, 0, 15});
    RunSeconds(8);
    EXPECT_GT(pinProbe.collisions, 0);
    // Lying down, the cylinder touches the ground along its side, so its middle is at the mean of
    // its end radii: (0.35 + 0.35 * 0.6) / 2 = 0.28. Standing, it would be at 1.
    EXPECT_NEAR(pin.GetTransform().Position().y, 0.28f, 0.08f) << "it lies on the ground";
}

TEST_F(Rolling, AMistakeInATrackNamesItsLine) {
    // The ramp is on the fourth line of the text, and the message has to give that line along with
    // the reason.
    EXPECT_THAT([&] { Make("Track:\n  path:\n    - {straight: 4}\n    - {ramp: 4}\n"); },
                testing::ThrowsMessage<std::exception>(testing::ContainsRegex(":4: .*a ramp needs a rise")));
}

}  // namespace
}  // namespace Engine
