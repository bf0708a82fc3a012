#pragma once

#include "engine/core/math.h"

namespace Platform {

/// A part of the desktop, in its units (on a dense display, fewer than its pixels), with y down from its top left.
struct DesktopArea {
    Engine::Vector2Int position;
    Engine::Vector2Int size;

    bool operator==(const DesktopArea&) const = default;
};

/// What the desktop draws around a window, such as its title bar, in the desktop's units.
struct WindowBorders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    bool operator==(const WindowBorders&) const = default;
};

/// The inside of a window that opens in `usable`, the desktop's room for windows: `preferred` where it fits there
/// with its borders, else the largest size of the same shape that does. It stands in the middle, borders and all.
DesktopArea PlaceWindow(Engine::Vector2Int preferred, const DesktopArea& usable, const WindowBorders& borders = {});

}  // namespace Platform
