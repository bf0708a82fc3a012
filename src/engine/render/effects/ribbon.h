#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

class DrawList;
class Material;
struct View;

struct RibbonPoint {
    Vector3 position;  ///< In the world.
    float width;
    Color color;
};

/// Draws a band through the points that turns its face to the eye. Its u runs along it, and its v across.
void DrawRibbon(DrawList& list, const View& view, std::span<const RibbonPoint> points, const Material* material);

}  // namespace Engine
