/*
 * Paints a centred row of pills in which the one nearest to the position is stretched and
 * brightened.
 */
#include "engine/ui/page_dots.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/painter.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

constexpr float kGap = 0.7f;  // These two in heights of a dot.
constexpr float kCurrentExtra = 1.4f;
constexpr float kOtherAlpha = 0.4f;

}  // namespace

void PageDots::Describe(TypeBuilder<PageDots>& type) {
    type.Base<Graphic>();
}

void PageDots::Paint(Painter& painter) const {
    const Rect& rect = GetRectTransform().LocalRect();
    const float height = rect.Size().y;
    const auto pages = static_cast<float>(count);
    // The width of the row, in heights: 3 pages take 3 + 2 * 0.7 + 1.4 = 5.8.
    float left = rect.Center().x - height * (pages + (pages - 1) * kGap + kCurrentExtra) / 2;
    for (int page = 0; page < count; ++page) {
        // The shares add up to 1, so the row keeps its width while pages slide: at 0.25 the first
        // two dots get 0.75 and 0.25.
        const float nearness = Clamp01(1 - glm::abs(glm::clamp(position, 0.0f, pages - 1) - static_cast<float>(page)));
        const Vector2 half = Vector2(1 + kCurrentExtra * nearness, 1) * height / 2.0f;
        const Vector2 center(left + half.x, rect.Center().y);
        const Vector2 reach = half + height / 4;
        const Color shade = ShownColor() * Color{1, 1, 1, Lerp(kOtherAlpha, 1.0f, nearness)};
        // A rectangle whose corner radius is half its height, with a margin for the smoothed edge.
        painter.Add({{center - reach, center + reach}, {-reach, reach}, shade, shade, {half, half.y, 0}},
                    UiShader::Shape);
        left += 2 * half.x + height * kGap;
    }
}

}  // namespace Engine
