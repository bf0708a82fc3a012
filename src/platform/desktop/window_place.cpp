#include "platform/desktop/window_place.h"

#include <algorithm>
#include <numeric>

namespace Platform {

DesktopArea PlaceWindow(Engine::Vector2Int preferred, const DesktopArea& usable, const WindowBorders& borders) {
    const Engine::Vector2Int edges{borders.left + borders.right, borders.top + borders.bottom};
    const Engine::Vector2Int room = usable.size - edges;
    // Whole steps of the smallest size of that shape, 9 x 16 for 540 x 960, keep the shape exact.
    const int steps = std::gcd(preferred.x, preferred.y);
    const Engine::Vector2Int step = preferred / steps;
    const Engine::Vector2Int size = step * std::clamp(std::min(room.x / step.x, room.y / step.y), 1, steps);
    const Engine::Vector2Int corner{borders.left, borders.top};
    return {usable.position + corner + (usable.size - edges - size) / 2, size};
}

}  // namespace Platform
