#include "engine/ui/painter.h"

#include <array>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace Engine {
namespace {

bool LiesOutside(const std::array<DrawVertex, 4>& corners, const Rect& clip) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const DrawVertex& corner : corners) {
        bounds = {glm::min(bounds.min, Vector2(corner.position)), glm::max(bounds.max, Vector2(corner.position))};
    }
    return bounds.max.x < clip.min.x || bounds.min.x > clip.max.x || bounds.max.y < clip.min.y ||
           bounds.min.y > clip.max.y;
}

}  // namespace

UiMaterials::UiMaterials(bool depthTest)
    : byShader{Material::Transparent("unlit"), Material::Transparent("ui_shape"), Material::Transparent("ui_glyph")} {
    for (const auto& material : byShader) material->depthTest = depthTest ? DepthTest::Nearer : DepthTest::Always;
}

void Painter::Add(const UiQuad& quad, UiShader shader, const Texture* texture) {
    const Vector2 size = quad.area.Size();
    if (size.x <= 0 || size.y <= 0 || (quad.top.a <= 0 && quad.bottom.a <= 0)) return;

    const auto corner = [&](Vector2 share) {
        const Vector4 local(glm::mix(quad.area.min, quad.area.max, share), 0, 1);
        return DrawVertex{.position = _state.distortion * (_localToWorld * local),
                          .uv = glm::mix(quad.uv.min, quad.uv.max, share),
                          .color = Lerp(quad.bottom, quad.top, share.y) * _state.tint,
                          .params0 = quad.params0,
                          .params1 = quad.params1};
    };
    const std::array corners{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    // Drawing it would make its texture, which for the pictures of a page that is not shown is wasted time.
    if (_state.clip && LiesOutside(corners, *_state.clip)) return;
    _list.AddQuads(
        corners,
        {.material = _materials.byShader[static_cast<int>(shader)].get(), .texture = texture, .scissor = _state.clip});
}

}  // namespace Engine
