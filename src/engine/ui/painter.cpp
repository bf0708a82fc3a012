/*
 * Turns a rectangle in an object's space into four finished vertices and hands them to the draw
 * list with a material, texture and scissor. The corners go through the object's matrix and then
 * the state's distortion, and their colours take the state's tint. Quads that could not be seen
 * are dropped before they reach the list, and one that hides the whole screen first tells the list
 * so.
 */
#include "engine/ui/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace Engine {
namespace {

// Tests the upright box around the corners, so a turned quad may count as inside though it only
// comes near the clip. One that just touches the clip's edge is kept.
bool LiesOutside(const std::array<DrawVertex, 4>& corners, const Rect& clip) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const DrawVertex& corner : corners) {
        bounds = {glm::min(bounds.min, Vector2(corner.position)), glm::max(bounds.max, Vector2(corner.position))};
    }
    return bounds.max.x < clip.min.x || bounds.min.x > clip.max.x || bounds.max.y < clip.min.y ||
           bounds.min.y > clip.max.y;
}

/// Whether the quad is an upright rectangle, opaque in all its corners, that holds all of `area`. Positions that
/// have been through a transform are let off a fraction of a pixel.
bool Covers(const std::array<DrawVertex, 4>& corners, const Rect& area) {
    constexpr float kSlack = 0.25f;
    Rect bounds{corners[0].position, corners[0].position};
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vector3 edge = corners[(index + 1) % corners.size()].position - corners[index].position;
        // An edge that is long both ways is slanted, which rules out a turned quad. Corner alpha
        // is tested after tinting, so a half faded panel does not cover.
        if (std::min(std::abs(edge.x), std::abs(edge.y)) > kSlack || corners[index].color.a < 1) return false;
        bounds = {glm::min(bounds.min, Vector2(corners[index].position)),
                  glm::max(bounds.max, Vector2(corners[index].position))};
    }
    return bounds.min.x <= area.min.x + kSlack && bounds.min.y <= area.min.y + kSlack &&
           bounds.max.x >= area.max.x - kSlack && bounds.max.y >= area.max.y - kSlack;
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
        // The share runs from 0 at the bottom left to 1 at the top right, for position, texture
        // and gradient alike.
        const Vector4 local(glm::mix(quad.area.min, quad.area.max, share), 0, 1);
        return DrawVertex{.position = _state.distortion * (_localToWorld * local),
                          .uv = glm::mix(quad.uv.min, quad.uv.max, share),
                          .color = Lerp(quad.bottom, quad.top, share.y) * _state.tint,
                          .params0 = quad.params0,
                          .params1 = quad.params1};
    };
    // Clockwise from the bottom left. `Covers` needs neighbours in sequence, since it measures the
    // edge from each corner to the next.
    const std::array corners{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    // Drawing it would make its texture, which for the pictures of a page that is not shown is wasted time.
    if (_state.clip && LiesOutside(corners, *_state.clip)) return;
    // This has to come before the quad is added, or the quad would be among what is covered. A
    // texture may have clear parts and a clip may cut the quad short, so neither is allowed.
    if (_screen && shader == UiShader::Picture && !texture && !_state.clip && Covers(corners, *_screen)) {
        _list.CoverAllBefore();
    }
    _list.AddQuads(
        corners,
        {.material = _materials.byShader[static_cast<int>(shader)].get(), .texture = texture, .scissor = _state.clip});
}

}  // namespace Engine
