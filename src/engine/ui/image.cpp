/*
 * Draws an image as a single textured or plain quad, or as a stack of coats from the shape shader.
 * Paint chooses between the two: a sprite takes the quad whatever the shape fields say. Both ways
 * start from Area, which applies the aspect, and both cut the right side off by the fill amount.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"
#include "engine/ui/painter.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

constexpr Color kLipShade{0.72f, 0.74f, 0.82f, 1};  // Towards blue, as a shade under the sky is.
constexpr float kEdgeRoom = 3;                      // Units around a shape for its smoothed edge.

/// One pass over a shape.
struct Coat {
    Color top;
    Color bottom;
    Vector2 offset{};
    float softness = 0;
    float inset = 0;
    float ringWidth = 0;  ///< 0 is solid.
};

// Used on the area and on the texture coordinates alike, so that a partly filled sprite is cut off
// and not squeezed: a quarter of 0..200 is 0..50.
Rect LeftShare(Rect rect, float share) {
    rect.max.x = Lerp(rect.min.x, rect.max.x, share);
    return rect;
}

}  // namespace

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("bottomTint", &Image::bottomTint)
        .Field("shape", &Image::shape)
        .Field("radius", &Image::radius)
        .Field("softness", &Image::softness)
        .Field("lip", &Image::lip)
        .Field("hollow", &Image::hollow)
        .Field("outline", &Image::outline)
        .Field("shadow", &Image::shadow)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
}

void Image::Paint(Painter& painter) const {
    const bool isPlain = shape == ImageShape::Rectangle && radius == 0 && softness == 0 && lip == 0 &&
                         outline.width == 0 && shadow.color.a == 0;
    if (!sprite && !isPlain) return PaintShape(painter);

    UiQuad quad{.area = LeftShare(Area(), _fillAmount), .top = ShownColor(), .bottom = ShownColor() * bottomTint};
    if (sprite) quad.uv = LeftShare(sprite->Uv(), _fillAmount);
    painter.Add(quad, UiShader::Picture, sprite ? sprite->texture.get() : nullptr);
}

Rect Image::Area() const {
    const Rect& rect = GetRectTransform().LocalRect();
    if (!preserveAspect) return rect;
    // At least 1, since the size is divided by next. Without a sprite the proportions are those of
    // a square.
    const Vector2 natural = sprite ? glm::max(sprite->TextureRect().Size(), 1.0f) : Vector2(1);
    const Vector2 ratio = rect.Size() / natural;
    // The smaller ratio makes it fit both ways: a 50 x 50 sprite in 200 x 100 is drawn at 100 x
    // 100.
    const Vector2 half = natural * std::min(ratio.x, ratio.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

void Image::PaintShape(Painter& painter) const {
    const Rect area = Area();
    const Vector2 half = area.Size() / 2.0f;
    if (half.x <= 0 || half.y <= 0 || _fillAmount == 0) return;
    const float widestRadius = std::min(half.x, half.y);
    // The radius cannot exceed half the shorter side, so a circle in 200 x 100 gets 50 and becomes
    // a pill. The shape goes to the shader as its enumerator's number, so their order matters.
    const Vector4 figure(half, shape == ImageShape::Circle ? widestRadius : std::min(radius, widestRadius), shape);

    const auto paint = [&](const Coat& coat) {
        const Vector2 reach = half + coat.softness + kEdgeRoom;
        // Measured in units from the shape's centre and not in shares, so the shader can tell the
        // distance to the edge.
        Rect uv{-reach, reach};
        // The share is taken of the shape itself, without the room around it: a quarter of a shape
        // from -100 to 100 ends at -50.
        if (_fillAmount < 1) uv.max.x = Lerp(-half.x, half.x, _fillAmount);
        const Vector2 center = area.Center() + coat.offset;
        painter.Add({{center + uv.min, center + uv.max},
                     uv,
                     coat.top,
                     coat.bottom,
                     figure,
                     {coat.softness, coat.inset, coat.ringWidth, 0}},
                    UiShader::Shape);
    };
    const Color face = ShownColor();
    const Color rim = face * bottomTint * kLipShade;
    const Vector2 below(0, -lip);
    // Later coats cover earlier ones, so the order is shadow, lip, face, outline. The shadow moves
    // down with the lip, or the rim would hide part of it.
    paint({Faded(shadow.color), Faded(shadow.color), shadow.offset + below, shadow.softness});
    if (lip > 0) paint({rim, rim, below});
    // Under an outline the face ends early, or its colour would show as a fringe.
    if (!hollow) paint({.top = face, .bottom = face * bottomTint, .softness = softness, .inset = outline.width / 2});
    if (outline.width > 0) {
        paint({.top = Faded(outline.color), .bottom = Faded(outline.color), .ringWidth = outline.width});
    }
}

}  // namespace Engine
