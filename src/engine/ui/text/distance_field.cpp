#include "engine/ui/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {
namespace {

/// The point of the shape's edge that lies nearest to a pixel, as far as is known.
struct Nearest {
    Vector2 point{1e6f};
    float squaredDistance = 1e12f;
};

/// Where the edge runs through a pixel that it touches: off the middle by what the pixel lacks of half coverage.
Vector2 EdgePoint(Vector2 pixel, float coverage, Vector2 inwards) {
    const Vector2 normal = glm::normalize(inwards);
    return pixel + normal * (0.5f - coverage) * std::max(std::abs(normal.x), std::abs(normal.y));
}

}  // namespace

void ToDistanceField(Bitmap& coverage, int spread) {
    const int width = coverage.Size().x;
    const int height = coverage.Size().y;
    const auto bytes = coverage.Bytes();
    const auto covered = [&](int x, int y) { return static_cast<float>(bytes[y * width + x]) / 255; };
    std::vector<Nearest> nearest(bytes.size());

    const auto offer = [&](int x, int y, Vector2 point) {
        const Vector2 way = point - Vector2(x, y);
        Nearest& known = nearest[y * width + x];
        if (glm::dot(way, way) < known.squaredDistance) known = {point, glm::dot(way, way)};
    };
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            const float own = covered(x, y);
            const Vector2 slope{covered(x + 1, y) - covered(x - 1, y), covered(x, y + 1) - covered(x, y - 1)};
            const bool onEdge = own > 0 && (own < 1 || std::max(std::abs(slope.x), std::abs(slope.y)) == 1);
            if (onEdge && slope != Vector2{}) offer(x, y, EdgePoint(Vector2(x, y), own, slope));
        }
    }

    // Up and then down, each row there and back, every pixel tries the points that its neighbours have found.
    for (const int step : {1, -1}) {
        for (int y = step > 0 ? 1 : height - 2; y >= 0 && y < height; y += step) {
            for (int x = 0; x < width; ++x) {
                for (int beside = std::max(x - 1, 0); beside <= std::min(x + 1, width - 1); ++beside) {
                    offer(x, y, nearest[(y - step) * width + beside].point);
                }
                if (x > 0) offer(x, y, nearest[y * width + x - 1].point);
            }
            for (int x = width - 2; x >= 0; --x) offer(x, y, nearest[y * width + x + 1].point);
        }
    }

    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const float distance = std::sqrt(nearest[i].squaredDistance) * (bytes[i] > 127 ? 1.0f : -1.0f);
        const float share = Clamp01(0.5f + distance / static_cast<float>(2 * spread));
        bytes[i] = static_cast<std::uint8_t>(std::lround(share * 255));
    }
}

}  // namespace Engine
