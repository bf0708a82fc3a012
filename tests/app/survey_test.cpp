/*
 * Tests the shot search without running a game. SearchOf turns a judge of single shots into the
 * batch callback that ShotSearch takes, so the right answers follow from the shapes drawn in each
 * test.
 */
#include <gtest/gtest.h>

#include "survey/shot_search.h"

namespace Holmira {
namespace {

using namespace Engine;

/// A made-up level, on which `judge` says what becomes of a shot.
ShotSearch SearchOf(const std::function<ShotResult(const Shot&)>& judge, double periodFrames = 0) {
    // The callback keeps a copy of judge, because the returned search outlives the argument.
    return {{.reach = {448, 224}, .firstFrame = 120, .periodFrames = periodFrames},
            [judge](const std::vector<Shot>& shots) {
                std::vector<PlayedShot> played;
                for (const Shot& shot : shots) played.push_back({shot, judge(shot)});
                return played;
            }};
}

bool IsWithin(const Shot& shot, Vector2 middle, float radius) {
    return glm::distance(Vector2(shot.drag), middle) <= radius;
}

// Hole 0 can also be won on a long ray, but that is only five units wide, so the disc of radius 8
// is chosen. For hole 1 the larger patch loses because its shots strayed.
TEST(ShotSearchTest, FindsTheMiddleOfTheWidestPatchOfEachHole) {
    ShotSearch search = SearchOf([](const Shot& shot) -> ShotResult {
        const bool onThinRay = std::abs(shot.drag.x + 40) <= 2 && shot.drag.y < -150;
        if (onThinRay || IsWithin(shot, {101, -93}, 8)) return {.hole = 0};
        if (IsWithin(shot, {-200, -100}, 40)) return {.hole = 1, .strayed = true};
        if (IsWithin(shot, {13, -201}, 4)) return {.hole = 1};
        return {};
    });
    const BestShot first = search.FindBest(0).value();
    EXPECT_EQ(std::pair(first.played.shot.drag, first.margin), std::pair(Vector2Int(101, -93), 8));
    const BestShot second = search.FindBest(1).value();
    EXPECT_EQ(std::pair(second.played.shot.drag, second.margin), std::pair(Vector2Int(13, -201), 4));
    EXPECT_FALSE(search.FindBest(2));
    // Strayed shots do count here: 1600 / 50176 is about 0.032, and the small patch adds only
    // 0.0003.
    EXPECT_NEAR(search.ShareOfWins(1), 40.0 * 40 / (448.0 * 224 / 2), 0.005);
}

TEST(ShotSearchTest, OnAMovingCourseTheShotSurvivesASlipOfOneFrame) {
    const auto isOpen = [](int frame) { return frame % 240 >= 150 && frame % 240 <= 190; };
    const auto judge = [&](const Shot& shot) {
        return ShotResult{.hole = IsWithin(shot, {0, -150}, 45) && isOpen(shot.frame) ? 0 : ShotResult::kMiss};
    };
    const int frame = SearchOf(judge, 240).FindBest(0).value().played.shot.frame;
    // The way is open in frames 150 to 190 of every 240, so a shot at 150 wins but fails this
    // check: one frame earlier is shut.
    EXPECT_TRUE(isOpen(frame - 1) && isOpen(frame + 1));
}

}  // namespace
}  // namespace Holmira
