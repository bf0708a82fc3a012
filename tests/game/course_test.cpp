/*
 * Shoots balls at plain or slightly altered courses and checks how cup, ground and camera respond.
 * Drags pull back, so a negative y sends the ball forward, and x turns the shot sideways. Each
 * case starts its own course, because a shot leaves the ball, the level and the camera changed.
 */
#include "engine/physics/physics.h"
#include "game/camera/camera_controller.h"
#include "game/game_events.h"
#include "golf_test.h"

namespace Game {
namespace {

using namespace Engine;

class CourseTest : public GolfTest {
protected:
    bool Wins(Vector2 drag) {
        Shoot(drag);
        Wait(1);
        return State() == GameStates::EndWin;
    }
};

TEST_F(CourseTest, TheCupKeepsTheHardestShotAlsoAtItsEdge) {
    for (const float sideways : {0.0f, 14.0f, 26.0f}) {
        StartOnPlainCourse();
        ASSERT_TRUE(Wins({sideways, -240})) << sideways;
        // Winning is not enough: the ball must have come to lie below the rim and near the middle,
        // not bounced out or rolled on.
        const Vector3 fromTheCup = Ball().GetTransform().Position() - LevelManager::CurrentLevel()->HolePosition();
        EXPECT_LT(fromTheCup.y, 0) << sideways;
        EXPECT_LT(glm::length(fromTheCup), 1) << sideways;
    }
}

TEST_F(CourseTest, ANearMissIsDrawnIn) {
    const Vector2 nearMiss{25, -110};
    StartOnPlainCourse();
    EXPECT_TRUE(Wins(nearMiss));

    StartOnPlainCourse();
    WaitUntilReady();
    // The same drag must miss once the pull is off; otherwise the first half would prove nothing
    // about the pull.
    LevelManager::CurrentLevel()->holeSnappingStrength = 0;
    EXPECT_FALSE(Wins(nearMiss));
}

TEST_F(CourseTest, ACupWithNoHoleAboveItIsNoHole) {
    // The extra trigger lies on the way to the real cup and has its tag but no controller. It must
    // be logged and must not raise the event with a null hole.
    StartOnPlainCourse("classic_fake_cup", R"(
  - {name: FakeCup, tag: HoleVictory, at: [0, 0.5, 9], SphereCollider: {isTrigger: true, radius: 0.8}})");
    int holesWithout = 0;
    GameEvents::Get().OnBallEnteredHole.Add(
        [&holesWithout](const Ref<HoleController>& hole) { holesWithout += hole == nullptr; });
    Shoot(kIntoTheCup);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("FakeCup should have a HoleController component."));
    EXPECT_EQ(holesWithout, 0);
}

TEST_F(CourseTest, ARaySeesTheGroundAndNotTheHiddenWallsOfACup) {
    StartOnPlainCourse();
    WaitUntilReady();
    const Vector3 cup = LevelManager::CurrentLevel()->HolePosition();
    // The ray starts 10 above the cup and has to stop at height 0, as if the ground were closed
    // there.
    EXPECT_NEAR(Physics::Raycast(cup + kUp * 10.0f, -kUp).value().point.y, 0, 0.01f);
}

TEST_F(CourseTest, ACameraZoneCallsTheCameraAndAFallSendsItBack) {
    StartOnPlainCourse("classic_zoned", "  - {use: templates/course/camera_zone, at: [0, 0, 8]}");
    WaitUntilReady();
    // The transform is held by reference and follows the camera, while the start position is a
    // copy to compare with.
    const Transform& camera = The<CameraController>().GetTransform();
    const Vector3 start = camera.Position();

    Golfer::Shoot({120, -130});
    EXPECT_TRUE(WaitUntil([&] { return glm::distance(camera.Position(), start + kForward * 8.0f) < 0.01f; }, 3));
    EXPECT_TRUE(WaitUntil([&] { return glm::distance(camera.Position(), start) < 0.01f; }, 5));
}

}  // namespace
}  // namespace Game
