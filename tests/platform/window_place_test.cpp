/*
 * Checks where a window goes within a display's usable area once its borders are counted. The
 * expected places follow from three steps: take the preferred size or the largest 9 by 16 that
 * fits, centre it together with its borders, and step in past the left and top ones.
 */
#include "platform/desktop/window_place.h"

#include <ostream>

#include <gtest/gtest.h>

namespace Platform {

// GoogleTest finds this through the type's own namespace, so it must stay outside the unnamed one.
void PrintTo(const DesktopArea& area, std::ostream* out) {
    *out << area.size.x << " x " << area.size.y << " at " << area.position.x << ", " << area.position.y;
}

namespace {

using Engine::Vector2Int;

TEST(WindowPlaceTest, ThePreferredSizeWhereItFitsElseTheLargestOfItsShapeAndAllOfItOnTheDesktop) {
    constexpr WindowBorders kTitleBar{.top = 20, .left = 1, .bottom = 5, .right = 1};
    // For 1366 x 768 with the title bar, 768 - 25 = 743 holds 46 steps of 16, which gives 414 x
    // 736. With borders that is 416 x 761, centred at 475, 3, so the window itself starts at 476,
    // 23.
    const struct {
        DesktopArea usable;
        WindowBorders borders;
        DesktopArea window;
    } cases[] = {
        {{{0, 0}, {1920, 1080}}, {}, {{690, 60}, {540, 960}}},
        {{{0, 0}, {1920, 1080}}, kTitleBar, {{690, 67}, {540, 960}}},
        {{{0, 0}, {2560, 1440}}, kTitleBar, {{1010, 247}, {540, 960}}},
        {{{0, 0}, {1366, 768}}, {}, {{467, 0}, {432, 768}}},
        {{{0, 0}, {1366, 768}}, kTitleBar, {{476, 23}, {414, 736}}},
        {{{0, 0}, {960, 540}}, {}, {{331, 6}, {297, 528}}},
        {{{0, 0}, {960, 540}}, kTitleBar, {{336, 21}, {288, 512}}},
        // A panel above and below, and a second display to the right of the first.
        {{{0, 40}, {1366, 698}}, kTitleBar, {{494, 60}, {378, 672}}},
        {{{1920, 0}, {1080, 1920}}, kTitleBar, {{2190, 487}, {540, 960}}},
        // Narrow: the width decides.
        {{{0, 0}, {300, 1000}}, {}, {{1, 236}, {297, 528}}},
        // Smaller than the smallest of its shape: that, all the same.
        {{{0, 0}, {8, 8}}, {}, {{0, -4}, {9, 16}}},
    };
    for (const auto& test : cases) {
        const DesktopArea window = PlaceWindow({540, 960}, test.usable, test.borders);
        EXPECT_EQ(window, test.window) << testing::PrintToString(test.usable) << ", title bar " << test.borders.top;
        EXPECT_EQ(window.size.x * 16, window.size.y * 9);
    }
}

}  // namespace
}  // namespace Platform
