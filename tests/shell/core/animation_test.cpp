/*
 * Checks the shell's animation helpers: easing curves, counters that run over time, small value
 * conversions, and waiting on or swapping an animator's clips. The curves are compared with tables
 * of numbers and need no engine. The rest runs in an engine fixture, where time passes only as the
 * test runs frames, so a helper is started first, then frames are run, then its effect is read.
 * The animator tests share one small controller, whose clip lengths set the times they wait.
 */
#include <cmath>

#include "engine/animation/animation_clip.h"
#include "engine/content/resources.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "shell/core/animation/animator_utils.h"
#include "shell/core/animation/interpolation.h"
#include "shell/core/register_types.h"
#include "shell/core/utilities/value_extension.h"
#include "support/engine_test.h"

namespace Dravix::Shell {
namespace {

using namespace AnimatorControllerExtensions;
using namespace ValueExtension;
using Easings::EasingFunctions;
using Engine::Vector2;
using testing::ElementsAre;

TEST(EasingsTest, EachFamilyHasItsShapeInAllThreeForms) {
    // The "In" form at 0.3, the "Out" form at 0.3 and the "InOut" form at 0.8.
    const float expected[10][3] = {
        {0.09000f, 0.51000f, 0.92000f}, {0.02700f, 0.65700f, 0.96800f},  {0.00810f, 0.75990f, 0.98720f},
        {0.00243f, 0.83193f, 0.99488f}, {0.10899f, 0.45399f, 0.90451f},  {0.04606f, 0.71414f, 0.95826f},
        {0.00781f, 0.87500f, 0.99219f}, {-0.00122f, 0.87654f, 0.99257f}, {-0.21571f, 1.22331f, 1.15821f},
        {0.08325f, 0.68062f, 0.86350f},
    };
    // Three forms to a family, counted from 1. Number 6 is row (6 - 1) / 3 = 1 and column (6 - 1)
    // % 3 = 2, the cubic "InOut" at 0.8: 1 - 4 * 0.2^3 = 0.968.
    for (int number = 1; number <= 30; ++number) {
        const auto easing = static_cast<EasingFunctions>(number);
        const int form = (number - 1) % 3;
        EXPECT_NEAR(Easings::Interpolate(form == 2 ? 0.8f : 0.3f, easing), expected[(number - 1) / 3][form], 1e-4)
            << number;
        EXPECT_NEAR(Easings::Interpolate(0, easing), 0, 1e-5) << number;
        EXPECT_NEAR(Easings::Interpolate(1, easing), 1, 1e-5) << number;
    }
    // The bare formula 2^(10(t - 1)) gives about 0.001 at 0, so the ends need a case of their own
    // to be exact.
    EXPECT_EQ(Easings::ExponentialEaseIn(0), 0);
    EXPECT_EQ(Easings::ExponentialEaseOut(1), 1);
    // A number that names no easing gives the progress back unchanged.
    EXPECT_EQ(Easings::Interpolate(0.25f, static_cast<EasingFunctions>(99)), 0.25f);
}

TEST(InterpolationTest, CurvesRunFromZeroToOneInTheirOwnWays) {
    using Interpolation::Type;
    const float atPointThree[] = {0.30000f, 0.45399f, 0.10899f,  0.09000f,  0.10899f, 0.16308f,
                                  0.76142f, 0.10000f, -0.10800f, -0.09900f, 0.95100f, 0.75439f,
                                  0.71414f, 0.87586f, 1.24500f,  0.45399f,  1.83300f, 1.53900f};
    for (int number = 0; number < 18; ++number) {
        const auto type = static_cast<Type>(number);
        EXPECT_NEAR(Interpolate(type, 0), 0, 1e-5) << number;
        EXPECT_NEAR(Interpolate(type, 0.3f), atPointThree[number], 1e-4) << number;
        EXPECT_NEAR(Interpolate(type, 1), 1, 1e-5) << number;
    }
    EXPECT_EQ(Interpolate(Type::BounceOut, 0.9f), 1);
    // By default 0.05 is already a quarter of the way, as on a straight line over 0.2.
    EXPECT_FLOAT_EQ(Interpolation::Lerp(0.05f, 0, 10, {}), 2.5f);
    EXPECT_EQ(Interpolation::Lerp(0.5f, 0, 10, {1, Type::Swing8Out}), 10) << "the overshoot is cut off";
}

class ShellAnimationTest : public Testing::EngineTest {
protected:
    void Configure() override { RegisterCoreTypes(); }

    // Idle is where the animator starts, and it loops. Wave waits for its trigger and lasts 2
    // seconds, up to its last key. Bow has no condition, so the tests reach it with Play.
    Engine::Animator& MakeAnimator() {
        return Make(R"(Animator:
  controller:
    triggers: [Wave]
    states:
      Idle: {loop: true, length: 0.5}
      Wave: {when: Wave, set: {scale: {0: 1, 2: 3}}}
      Bow: {length: 1})")
            .RequireComponent<Engine::Animator>();
    }
};

TEST_F(ShellAnimationTest, CountsInRealTimeFromTheStartToTheVeryTarget) {
    frameSeconds = 0.25;
    // Scaled time now stands still, so only a count in real time can get anywhere.
    Engine::Time::SetScale(0);
    std::vector<int> numbers;
    std::vector<Vector2> points;
    // Each frame takes off 13 * 0.25 = 3.25, giving 10, 6.75, 3.5, 0.25 and -3, with the fractions
    // cut off. The 99 shows that the end is told once, after the target.
    IncrementTo(
        10, -3, 1, [&](int n) { numbers.push_back(n); }, [&] { numbers.push_back(99); }, EasingFunctions::Linear);
    IncrementTo(
        Vector2(0), Vector2(4, 8), 0.5f, [&](Vector2 p) { points.push_back(p); }, {}, EasingFunctions::QuadraticEaseIn);
    RunFrames(8);
    EXPECT_THAT(numbers, ElementsAre(10, 6, 3, 0, -3, 99));
    EXPECT_THAT(points, ElementsAre(Vector2(0), Vector2(1, 2), Vector2(4, 8)));

    float value = 0;
    // With a duration of 0 the target is set by Start itself, before any frame runs.
    FloatSubCountTo(
        1, 7, 0, [&](float v) { value = v; }, {}, EasingFunctions::Linear)
        .Start({});
    EXPECT_EQ(value, 7);
}

TEST_F(ShellAnimationTest, ValueHelpers) {
    // Rounds up, so 33 gives 64, and anything below 1 gives 1. Above 2^30 the next power no longer
    // fits an int.
    for (const auto& [number, power] : {std::pair(-5, 1), {0, 1}, {1, 1}, {33, 64}, {64, 64}}) {
        EXPECT_EQ(GetClosestPowerOf2(number), power);
    }
    EXPECT_THROW(GetClosestPowerOf2((1 << 30) + 1), std::overflow_error);
    EXPECT_FALSE(AlmostEqual(1, 1.5f, 0.5f));
    EXPECT_LT(glm::distance(Rotate({2, 1}, 90), Vector2(-1, 2)), 1e-5);
    EXPECT_LE(glm::length(Random({50, 50}, -1, 0)), 1);
    // Scaling keeps the centre at (2, 1), while padding moves each side out by 1.
    EXPECT_EQ(Rescaled({{0, 0}, {4, 2}}, 0.5f), (Engine::Rect{{1, 0.5f}, {3, 1.5f}}));
    EXPECT_EQ(WithPadding({{0, 0}, {4, 2}}, 1), (Engine::Rect{{-1, -1}, {5, 3}}));

    EXPECT_THAT(ToByteArray("0A-ff-00"), ElementsAre(10, 255, 0));
    // Each part must be exactly two hex digits, so a dash at the end fails for the empty part
    // after it.
    for (const char* wrong : {"", "0A-", "100", "0G"}) EXPECT_THROW(ToByteArray(wrong), std::invalid_argument) << wrong;

    EXPECT_EQ(ToSprite(Engine::Bitmap({2, 2}).EncodePng(), 4, 6)->texture->Size(), Engine::Vector2Int(4, 6));
    EXPECT_THROW(ToTexture2D(ToByteArray("01-02"), 1, 1), std::invalid_argument);
}

TEST_F(ShellAnimationTest, WaitsForAStateToEndOrToBeLeft) {
    Engine::Animator& animator = MakeAnimator();
    Engine::RoutineHandle wait = AnimatorUtils::PlayAndWaitAnimationEnd(&animator, "Bow", 0).Start({});
    RunSeconds(0.9);
    EXPECT_TRUE(wait.IsRunning());
    RunSeconds(0.2);
    EXPECT_FALSE(wait.IsRunning());

    wait = AnimatorUtils::PlayAndWaitAnimationEnd(&animator, "Bow", 0).Start({});
    // Wave takes over from Bow. The wait must end then too, since Bow will not reach its end.
    animator.SetTrigger("Wave");
    RunFrames(3);
    EXPECT_FALSE(wait.IsRunning());
}

TEST_F(ShellAnimationTest, CallsWhenThisClipOrTheNextHasRunItsLength) {
    Engine::Animator& animator = MakeAnimator();
    std::string calls;
    // The animator has no layer 1, so this must be passed over without a call.
    OnClipFinished(animator, 1, [&] { calls += "no such layer"; });
    OnClipFinished(animator, [&] { calls += "this"; });
    OnNextClipFinished(animator, [&] { calls += ", next"; });
    // Idle goes round several times here, which counts as its end for the first call but not as a
    // next clip for the second. That one runs out only 2 seconds into Wave.
    RunSeconds(3);
    animator.SetTrigger("Wave");
    RunSeconds(1.9);
    EXPECT_EQ(calls, "this");
    RunSeconds(0.2);
    EXPECT_EQ(calls, "this, next");
}

TEST_F(ShellAnimationTest, SwapsClipsByName) {
    WriteContent("resources/Shrink.yaml", "AnimationClip: {set: {scale: 0.5}}");
    const Clip shrink = Engine::Resources::Load<Engine::AnimationClip>("Shrink");
    Engine::Animator& animator = MakeAnimator();
    const auto swapped = GetOverrideController(*animator.Controller());
    // No state is called Dance, and the call must put up with that.
    ReplaceAnimationBy(*swapped, "Dance", shrink);
    // Where a name comes twice the later clip wins, so Wave shrinks. Idle is not named and gets no
    // override.
    ReplaceAllAnimationsBy(*swapped, {{"Wave", GetCurrentClipInfo(animator, 0)}, {"Wave", shrink}});
    EXPECT_EQ(AnimationClipOverrides{swapped->overrides}.Get("Idle"), nullptr);

    animator.SetController(swapped);
    animator.SetTrigger("Wave");
    RunFrames();
    EXPECT_EQ(animator.GetTransform().LocalScale().x, 0.5f);

    // Without names the clip replaces all of them, Bow's included.
    ReplaceAllAnimationsBy(*swapped, shrink);
    animator.Play("Bow");
    EXPECT_EQ(GetCurrentClipInfo(animator, 0), shrink);
}

}  // namespace
}  // namespace Dravix::Shell
