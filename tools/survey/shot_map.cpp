/*
 * Paints the shots played as coloured dots into a white bitmap, and then the best ones as rings on
 * top, so that no dot covers them.
 */
#include "survey/shot_map.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Holmira {
namespace {

using namespace Engine;

constexpr int kBorder = 16;
constexpr int kDotRadius = 10;

// An escape outranks a win. Colours repeat after three holes, so hole 3 is green like hole 0.
Color ColorOf(const ShotResult& result) {
    const std::array<Color, 3> holes{{{0.2f, 0.72f, 0.35f}, {0.2f, 0.5f, 0.92f}, {0.98f, 0.62f, 0.1f}}};
    if (result.escaped) return {0.9f, 0.1f, 0.15f};
    return result.hole == ShotResult::kMiss ? Color{0.85f, 0.86f, 0.88f} : holes[result.hole % holes.size()];
}

}  // namespace

Bitmap DrawShotMap(const ShotSpace& space, const std::vector<PlayedShot>& played, const std::vector<BestShot>& best) {
    // With a reach of 200 by 300 the map is 432 by 332, no power lies at (216, 16), and the drag
    // (50, -100) at (166, 116).
    const Vector2Int origin(static_cast<int>(space.reach.x) + kBorder, kBorder);
    const Vector2Int size(2 * origin.x, static_cast<int>(space.reach.y) + 2 * kBorder);
    Bitmap map(size);
    std::ranges::fill(map.Bytes(), 255);

    // Visits a whole square, cut off at the map's edges, so `paint` must judge the distance
    // itself.
    const auto forEachPixelNear = [&](Vector2Int drag, int radius, const auto& paint) {
        const Vector2Int middle = origin - drag;
        for (int y = std::max(middle.y - radius, 0); y <= std::min(middle.y + radius, size.y - 1); ++y) {
            for (int x = std::max(middle.x - radius, 0); x <= std::min(middle.x + radius, size.x - 1); ++x) {
                paint(x, y, glm::distance(Vector2(x, y), Vector2(middle)));
            }
        }
    };

    // Each pixel shows the nearest shot that was played.
    std::vector<float> nearest(static_cast<std::size_t>(size.x) * size.y, kDotRadius);
    for (const PlayedShot& one : played) {
        forEachPixelNear(one.shot.drag, kDotRadius, [&](int x, int y, float distance) {
            float& known = nearest[static_cast<std::size_t>(y) * size.x + x];
            // Of shots with the same drag at different moments, the first one played stays
            // visible.
            if (distance >= known) return;
            known = distance;
            map.SetPixel(x, y, ColorOf(one.result));
        });
    }
    for (const BestShot& one : best) {
        // One pixel more than the margin leaves room for the ring's outer half.
        forEachPixelNear(one.played.shot.drag, one.margin + 1, [&](int x, int y, float distance) {
            if (distance <= 1 || std::abs(distance - static_cast<float>(one.margin)) < 0.6f)
                map.SetPixel(x, y, {0, 0, 0});
        });
    }
    return map;
}

}  // namespace Holmira
