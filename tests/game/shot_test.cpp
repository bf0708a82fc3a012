/*
 * Checks the shot from finger to outcome: how a drag becomes a velocity, when a drag may not
 * shoot, and how cup, water, star, booster and reset button end or change the ball's run. Most
 * tests lay out the plain course, wait until it is ready, drag, and then read velocity, position
 * or state. Where the exact moment matters, they count single frames and queue touches themselves,
 * which relies on the same shot taking the same number of frames each time.
 */
#include <optional>

#include "engine/animation/animator.h"
#include "engine/input/touch.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/camera/camera_controller.h"
#include "game/gameplay/aim_indicator.h"
#include "game/gameplay/collectible.h"
#include "game/gameplay/hole_controller.h"
#include "game/ui/in_game_menu.h"
#include "golf_test.h"

namespace Game {
namespace {

using namespace Engine;

class ShotTest : public GolfTest {
protected:
    Vector3 Velocity() const { return Ball().Owner().RequireComponent<RigidBody>().Velocity(); }

    // Dividing by the base size turns the height of the image back into the length of the aim,
    // which can be compared with aimSensitivity.
    static float ArrowLength() {
        const auto& arrow = The<AimIndicator>();
        return arrow.insideImage->GetRectTransform().SizeDelta().y / arrow.baseSize;
    }
};

TEST_F(ShotTest, TheBallFliesAgainstTheDragAsTheCameraSeesIt) {
    StartOnPlainCourse();
    PlayerController& player = The<PlayerController>();
    // Fixed settings make the figures below easy to follow. A drag of 112 pixels up or down aims 5
    // long, half of the longest aim of 10, so the speed is 5 * 0.5 = 2.5. Sideways the aim is half
    // as long: 2.5 * 0.25 = 0.625. A drag of 300 would pass 10 and is cut to it, which gives 10 *
    // 1 = 10.
    player.aimSensitivity = 5;
    player.aimIndicatorMaxLength = 10;
    player.ballForceCurve = Curve(Ease::Linear);
    Ball().Owner().RequireComponent<RigidBody>().drag = 0;
    const struct {
        Vector2 drag;
        float cameraTurn;
        Vector3 velocity;  // The aim, times its share of the longest aim.
    } cases[] = {
        {{0, -112}, 0, {0, 0, 2.5f}},
        {{-112, 0}, 0, {0.625f, 0, 0}},
        {{0, -300}, 0, {0, 0, 10}},
        {{0, -112}, 90, {2.5f, 0, 0}},
    };
    for (const auto& shot : cases) {
        WaitUntilReady();
        // Turned by 90 degrees, the camera looks along x, so the drag that shot along z now shoots
        // along x.
        The<CameraController>().GetTransform().SetRotation(AngleAxis(shot.cameraTurn, kUp));
        Golfer::Shoot(shot.drag);
        EXPECT_NEAR(Velocity().x, shot.velocity.x, 0.05) << shot.drag.y;
        EXPECT_NEAR(Velocity().z, shot.velocity.z, 0.05) << shot.drag.y;
        Tap("Reset");
    }
}

TEST_F(ShotTest, TheSameShareOfTheScreenPlaysTheSameShotAtAnySize) {
    constexpr Vector2 kShortOfTheCup{-36, -108};  // On a screen 960 high.
    std::optional<Vector3> firstRest;
    for (const Vector2Int& size : {Vector2Int(540, 960), {270, 480}, {720, 1280}, {1080, 1920}}) {
        options.screenSize = size;
        StartOn("classic_01");
        // Half the height gives half the drag: on 270 x 480 it is (-18, -54).
        Shoot(kShortOfTheCup * (static_cast<float>(size.y) / PlayerController::kReferenceScreenHeight));
        // A ball that was won or brought back would rest in the same place at every size and prove
        // nothing, so both are ruled out first.
        ASSERT_EQ(State(), GameStates::InGame);
        ASSERT_FALSE(BallIsAtTheStart());
        const Vector3 rest = Ball().GetTransform().Position();
        if (!firstRest) firstRest = rest;
        EXPECT_LT(glm::distance(rest, *firstRest), 0.05f) << size.x << " x " << size.y;
    }
}

TEST_F(ShotTest, ATapStartsTheLevelButShootsNothing) {
    StartOnPlainCourse();
    WaitUntilReady();
    Golfer::Shoot({0, 0});
    Wait(0.5);
    EXPECT_EQ(State(), GameStates::InGame);
    EXPECT_TRUE(BallIsAtTheStart());
}

TEST_F(ShotTest, TheArrowStaysUnderAStillFingerAndGoesWithoutAShotInTheBackground) {
    StartOnPlainCourse();
    WaitUntilReady();
    Touch::QueueDown({270, 600});
    Touch::QueueMove({270, 488});
    // The finger has moved 112 pixels, from 600 to 488, and then sends nothing for a second. The
    // arrow must keep its length all that time.
    Wait(1);
    EXPECT_NEAR(ArrowLength(), The<PlayerController>().aimSensitivity, 0.01);
    // The finger was not lifted, so losing the focus has to drop the aim by itself.
    SetFocus(false);
    SetFocus(true);
    RunFrames(2);
    EXPECT_EQ(ArrowLength(), 0);
    EXPECT_TRUE(BallIsAtTheStart());
}

TEST_F(ShotTest, ABallThatHasBeenShotCannotBeShotAgain) {
    StartOnPlainCourse();
    Shoot(kTooSoft);
    Golfer::Shoot(kIntoTheCup);
    EXPECT_LT(glm::length(Velocity()), 1);
}

TEST_F(ShotTest, AResetAroundTheDropIntoTheCupEitherResetsOrLeavesTheBallInTheCup) {
    StartOnPlainCourse();
    WaitUntilReady();
    Golfer::Shoot(kIntoTheCup);
    const RectTransform& reset = The<UI::InGameMenu>().resetButtonAnimator->Owner().RequireComponent<RectTransform>();
    Vector2 button;
    int dropFrame = 0;  // Counted from that of the shot.
    // This first run measures how many frames the ball needs from the shot to the cup. The runs
    // below place their taps by that number.
    while (Ball().IsTraveling) {
        ASSERT_LT(++dropFrame, kLongestShotSeconds * kFramesPerSecond);
        RunFrames();
        // Read half a second into the shot, when the button has had time to come in. The later
        // runs press this same spot.
        if (dropFrame == kFramesPerSecond / 2) button = reset.WorldBounds().Center();
    }
    const Vector3 cup = The<HoleController>().GetTransform().Position();

    // The frame in which the finger lifts from the button, from that of the drop. Input comes first in a frame.
    const struct {
        int offset;
        bool wins;
    } cases[] = {{-3, false}, {-2, false}, {-1, false}, {0, false}, {1, true}, {2, true}, {3, true}};
    // Up to offset 0 the reset wins, because input is handled before the ball drops in that frame.
    // From offset 1 on the ball is already in the cup and the tap must do nothing.
    for (const auto& press : cases) {
        StartOnPlainCourse();
        WaitUntilReady();
        Golfer::Shoot(kIntoTheCup);
        // Two frames are held back, one for the press and one for the lift. With offset 0 the lift
        // is therefore handled in the very frame of the drop.
        RunFrames(dropFrame + press.offset - 2);
        Touch::QueueDown(button);
        RunFrames();
        Touch::QueueUp(button);
        for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame) {
            RunFrames();
            if (State() != GameStates::EndWin) continue;
            // Looked at in every frame, so that a win whose ball is pulled out of the cup fails
            // even if the final state looks right. Height is left out of the distance.
            const Vector3 ball = Ball().GetTransform().Position();
            ASSERT_LT(glm::distance(Vector2(ball.x, ball.z), Vector2(cup.x, cup.z)), 0.75f) << press.offset;
        }
        EXPECT_EQ(State(), press.wins ? GameStates::EndWin : GameStates::InGame) << press.offset;
        if (!press.wins) EXPECT_TRUE(BallIsAtTheStart()) << press.offset;
    }
}

TEST_F(ShotTest, EveryWayOffTheCourseEndsInTheWaterAndBringsTheBallBack) {
    StartOnPlainCourse();
    int falls = 0;
    // The ball flies against the drag, so these five shots leave the deck backwards, to both sides
    // and along two slants. Each may count as one fall.
    for (const Vector2& drag : {kIntoTheWater, {500, 0}, {-500, 0}, {250, -300}, {-250, 300}}) {
        Shoot(drag);
        EXPECT_EQ(The<PlayerController>().BallFallCount, ++falls);
        EXPECT_TRUE(BallIsAtTheStart());
    }
    Shoot(kIntoTheCup);
    EXPECT_EQ(State(), GameStates::EndWin);
}

TEST_F(ShotTest, TheHoleCountsOnlyAfterTheStar) {
    // The star lies six units beside the line of the shot, so the ball reaches the cup without it
    // and is sent back. In the second layout it lies on that line.
    StartOnPlainCourse("star_aside", "  - {use: templates/course/star, at: [6, 0, 10]}");
    Shoot(kIntoTheCup);
    EXPECT_EQ(State(), GameStates::InGame);
    EXPECT_TRUE(BallIsAtTheStart());

    StartOnPlainCourse("star_ahead", "  - {use: templates/course/star, at: [0, 0, 10]}");
    Shoot(kIntoTheCup);
    EXPECT_EQ(State(), GameStates::EndWin);
}

TEST_F(ShotTest, AResetAndAFallPutTheStarBack) {
    StartOnPlainCourse("star_near", "  - {use: templates/course/star, at: [0, 0, 4.5]}");
    const Collectible& star = The<Collectible>();
    Shoot(kTooSoft);
    EXPECT_TRUE(star.Collected);
    Tap("Reset");
    Wait(1);
    EXPECT_FALSE(star.Collected);

    WaitUntilReady();
    // This shot takes the star on its way, and here no button is pressed: the fall has to put the
    // star back.
    Golfer::Shoot({150, -200});
    EXPECT_TRUE(WaitUntil([&] { return star.Collected; }));
    FollowShot();
    Wait(1);
    EXPECT_FALSE(star.Collected);
    // The flag alone is not enough, since the star must also be active and at full size to be seen
    // and taken again.
    EXPECT_TRUE(star.Owner().IsActive());
    EXPECT_EQ(star.GetTransform().LocalScale(), Vector3(1));
}

TEST_F(ShotTest, ABoosterStopsTheBallAndPushesItOnceInEachShot) {
    // Turned by 90 degrees, the booster pushes along x. TriggerStay keeps reporting while the ball
    // is inside the box, so the booster itself must see to it that it pushes once.
    StartOnPlainCourse("booster_aside", R"(
  - at: [0, 0, 8]
    rotate: [0, 90, 0]
    BoxCollider: {isTrigger: true, size: 3}
    SpeedBooster: {force: 20, triggerType: TriggerStay})");
    // A reset and a fall must each make the booster ready again, and the third round proves it for
    // the fall.
    for (const bool resets : {true, false, true}) {
        WaitUntilReady();
        Golfer::Shoot(kIntoTheCup);
        ASSERT_TRUE(WaitUntil([this] { return Velocity().x > 1; }, 2));
        // Two more frames give a second push the time to show. One push of 20 leaves about 19
        // along x, and nothing remains of the speed along z.
        RunFrames(2);
        EXPECT_NEAR(Velocity().x, 19, 1);
        EXPECT_NEAR(Velocity().z, 0, 0.1);
        resets ? Tap("Reset") : FollowShot();
    }
}

}  // namespace
}  // namespace Game
