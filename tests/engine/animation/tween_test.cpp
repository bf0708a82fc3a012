/*
 * Checks curves and gradients by evaluating parsed YAML at single points, and tweens by running
 * frames on a fresh object. The curve and gradient tests need no engine, while TweenTest runs
 * inside one that steps the tweens. A tween is started with its options and returns a handle, and
 * the tests then look at the transform, the handle and the callbacks after a known number of
 * frames. At the default pace 30 frames are half a second.
 */
#include "engine/animation/tween.h"

#include "engine/animation/gradient.h"
#include "engine/content/content_node.h"
#include "engine/core/random.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

template <class T>
T Parse(const char* yaml) {
    return T::FromContent(ContentNode::Parse(yaml, "test.yaml"));
}

TEST(CurveTest, FollowsItsEaseOrItsKeysAndIsLevelBeyondThem) {
    // At half time OutCubic gives 1 - 0.5 * 0.5 * 0.5 = 0.875.
    EXPECT_FLOAT_EQ(Parse<Curve>("OutCubic").Evaluate(0.5f), 0.875f);
    EXPECT_EQ(Parse<Curve>("OutElastic").Evaluate(2), 1);
    // Two plain keys are joined by a straight line: a quarter of the way from 2 to 6 is 3.
    EXPECT_FLOAT_EQ(Parse<Curve>("[[1, 2], [3, 6]]").Evaluate(1.5f), 3);
    // The third and fourth numbers of a key are slopes. Slope 0 at time 0 and slope 4 at time 2
    // describe t * t, which is 0.25 at 0.5.
    EXPECT_FLOAT_EQ(Parse<Curve>("[[0, 0, 0, 0], [2, 4, 4, 4]]").Evaluate(0.5f), 0.25f) << "the parabola";

    const auto plateau = Parse<Curve>("[[0, 0], [0.1, 1], [0.9, 1], [1, 0.5]]");
    EXPECT_FLOAT_EQ(plateau.Evaluate(0.3f), 1) << "it does not overshoot";
    EXPECT_EQ(plateau.Evaluate(-1), 0);
    EXPECT_EQ(plateau.Evaluate(5), 0.5f);

    // An unknown ease, no keys at all, a key of three numbers and two keys at the same time are
    // refused.
    for (const char* wrong : {"Wobbly", "[]", "[[0, 1, 2]]", "[[1, 0], [1, 1]]"}) {
        EXPECT_THROW(Parse<Curve>(wrong), ContentError) << wrong;
    }
}

TEST(GradientTest, BlendsColourAndAlpha) {
    // Colours in a list are spread evenly, so 0.75 lies halfway between the second and the third,
    // including their alpha of 1 and 0.
    EXPECT_EQ(Parse<Gradient>("['#ff0000', '#00ff00', '#0000ff00']").Evaluate(0.75f), (Color{0, 0.5f, 0.5f, 0.5f}));
    // Before the first key, at 0.5, the colour of that key holds.
    EXPECT_EQ(Parse<Gradient>("{0.5: '#000000', 1: '#ffffff'}").Evaluate(0.25f), kBlack);
    EXPECT_EQ(Gradient().Evaluate(0.5f), kWhite);
}

class TweenTest : public Testing::EngineTest {
protected:
    Transform& Thing() { return SceneObject::Create("Thing").GetTransform(); }
};

TEST_F(TweenTest, ReachesItsEndOnTimeAndCompletesOnce) {
    Transform& thing = Thing();
    int completions = 0;
    const TweenHandle tween = Tween::Move(thing, {8, 0, 0}, {.duration = 1, .onComplete = [&] { ++completions; }});
    RunFrames(30);
    // The default ease is ahead of linear: halfway through it has covered three quarters of the
    // distance, 6 of 8.
    EXPECT_NEAR(thing.Position().x, 6, 1e-4);
    RunFrames(30);
    EXPECT_EQ(thing.Position().x, 8);
    EXPECT_FALSE(tween.IsRunning());
    RunFrames(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RotatesTheShortWay) {
    Transform& thing = Thing();
    // From 350 to 30 the short way is 40 degrees through 0, so the middle is 10 and not 190.
    thing.SetEulerAngles({0, 350, 0});
    Tween::Rotate(thing, FromEuler({0, 30, 0}), {.duration = 1, .ease = Ease::Linear});
    RunFrames(30);
    EXPECT_NEAR(thing.EulerAngles().y, 10, 0.01);
}

TEST_F(TweenTest, YoyoRunsEverySecondLoopBackwards) {
    // Two frames make up one loop of 0.1 s: 5 and 10 going forward, then 5 and 0 coming back. The
    // remaining frames add no more values.
    frameSeconds = 0.05;
    std::vector<long> seen;
    Tween::Value({}, 0.0f, 10.0f, [&](float value) { seen.push_back(std::lround(value)); },
                 {.duration = 0.1f, .ease = Ease::Linear, .loops = 2, .yoyo = true});
    const TweenHandle endless = Tween::Scale(Thing(), {}, {.duration = 0.1f, .loops = TweenOptions::kForever});
    RunFrames(20);
    EXPECT_THAT(seen, ElementsAre(5, 10, 5, 0));
    EXPECT_TRUE(endless.IsRunning());
}

TEST_F(TweenTest, AnUnscaledOneKeepsItsPaceInSlowMotion) {
    Time::SetScale(0.5f);
    Transform& scaled = Thing();
    Transform& unscaled = Thing();
    Tween::Move(scaled, kUp, {.duration = 1, .ease = Ease::Linear});
    // Half a second passes in real time but only a quarter in scaled time. The unscaled tween
    // keeps to real time even though it moves in the physics step.
    Tween::Move(unscaled, kUp, {.duration = 1, .ease = Ease::Linear, .inPhysicsStep = true, .unscaled = true});
    RunFrames(30);
    EXPECT_NEAR(scaled.Position().y, 0.25, 1e-3);
    EXPECT_NEAR(unscaled.Position().y, 0.5, 1e-3);
}

TEST_F(TweenTest, AKilledOneStaysWhereItIsAndNeverCompletes) {
    Transform& thing = Thing();
    std::string calls;
    const TweenHandle tween = Tween::Scale(
        thing, {}, {.duration = 1, .onComplete = [&] { calls += "complete"; }, .onKill = [&] { calls += "kill"; }});
    RunFrames(30);
    tween.Kill();
    // The second Kill does nothing, so onKill is heard once.
    tween.Kill();
    RunSeconds(1);
    EXPECT_NEAR(thing.LocalScale().x, 0.25, 1e-4);
    EXPECT_EQ(calls, "kill");
}

TEST_F(TweenTest, CallbacksMayDestroyTheTargetStartTweensAndThrow) {
    Transform& doomed = Thing();
    Transform& other = Thing();
    const auto destroyAndGoOn = [&] {
        doomed.Owner().Destroy();
        // These tweens are started from inside a callback that then throws. They must still
        // finish, and the exception ends up as one logged error.
        for (int i = 0; i < 50; ++i) Tween::Move(other, kUp, {});
        throw std::runtime_error("late trouble");
    };
    Tween::Move(doomed, kUp, {.duration = 0.1f, .onComplete = destroyAndGoOn});
    // Due at the same moment as the tween above, but its target is destroyed by then, so it must
    // not complete.
    Tween::Scale(doomed, kUp, {.duration = 0.1f, .onComplete = [] { ADD_FAILURE() << "its target is gone"; }});
    RunSeconds(0.5);
    EXPECT_EQ(other.Position(), kUp);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("late trouble")));
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndLeavesNothingBehind) {
    Transform& thing = Thing();
    // A copy of the game's random stream. At the end both must give the same bits, which shows
    // that the shakes drew nothing from it.
    RandomStream gameChance = Random();
    Tween::ShakePosition(thing, 0.7f, {.strength = Vector3(0.3f)});
    Tween::ShakeRotation(thing, 0.7f, {.strength = Vector3(20)});
    float widest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        widest = std::max(widest, glm::length(thing.Position()));
    }
    EXPECT_NEAR(widest, 0.28, 0.021);
    EXPECT_GT(glm::distance(thing.Forward() + thing.Up(), kForward + kUp), 0.005);

    // The object is moved while the shake still runs. Once the shake has ended, this move is all
    // that remains, so the shake takes back its own offset without restoring an old position.
    thing.SetPosition(thing.Position() + kUp);
    RunSeconds(1);
    EXPECT_LT(glm::distance(thing.Position(), kUp), 1e-5);
    EXPECT_LT(glm::distance(thing.Forward(), kForward), 1e-4);
    EXPECT_EQ(Random().Bits(), gameChance.Bits());
}

}  // namespace
}  // namespace Engine
