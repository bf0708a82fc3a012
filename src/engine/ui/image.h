#pragma once

#include "engine/core/enum_names.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Sprite;

/// A triangle and an arrow point up. A circle in a rectangle that is no square is a pill.
enum class ImageShape { Rectangle, Circle, Triangle, Arrow };
inline EnumNames<ImageShape> NamesOf(ImageShape) {
    return {"Rectangle", "Circle", "Triangle", "Arrow"};
}

/// Fills its rectangle with a sprite or, when it has none, with a shape that a shader draws.
class Image final : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    /// The share of its width that is shown, from the left. Clamped to 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float share) { _fillAmount = share > 0 ? Clamp01(share) : 0; }

    void Paint(Painter& painter) const override;

    std::shared_ptr<Sprite> sprite;
    bool preserveAspect = false;  ///< The sprite keeps its proportions, and a shape is as wide as high.
    Color bottomTint = kWhite;    ///< Multiplies the colour, more and more towards the bottom.

    ImageShape shape = ImageShape::Rectangle;
    float radius = 0;     ///< Of the corners.
    float softness = 0;   ///< How far the edge is blurred to each side.
    float lip = 0;        ///< The height of a darker rim below the shape, which makes it look thick.
    bool hollow = false;  ///< Only the outline is drawn.
    UiOutline outline;    ///< Inside the edge.
    UiShadow shadow;

private:
    Rect Area() const;
    void PaintShape(Painter& painter) const;

    float _fillAmount = 1;
};

}  // namespace Engine
