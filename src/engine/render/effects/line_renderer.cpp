/*
 * Turns the points, with one width and colour for the whole line, into a ribbon anew at each draw,
 * and leaves the shape to DrawRibbon, which draws nothing for fewer than two points.
 */
#include "engine/render/effects/line_renderer.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/effects/ribbon.h"

namespace Engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Base<Renderer>()
        .Field("points", &LineRenderer::points)
        .Field("width", &LineRenderer::width)
        .Field("color", &LineRenderer::color)
        .Field("material", &LineRenderer::material);
}

void LineRenderer::OnDraw(DrawList& list, const View& view) {
    std::vector<RibbonPoint> ribbon;
    for (const Vector3& point : points) ribbon.push_back({point, width, color});
    DrawRibbon(list, view, ribbon, material.get());
}

}  // namespace Engine
