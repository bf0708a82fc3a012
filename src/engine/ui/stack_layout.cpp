/*
 * Measures the children as one block, then places them one after another within it. Both passes
 * use the children's present sizes and change none.
 */
#include "engine/ui/stack_layout.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void StackLayout::Describe(TypeBuilder<StackLayout>& type) {
    type.Base<Layout>().Field("axis", &StackLayout::axis).Field("spacing", &StackLayout::spacing);
}

void StackLayout::Arrange(const std::vector<RectTransform*>& children) const {
    if (children.empty()) return;
    const int along = static_cast<int>(axis);
    const int across = 1 - along;
    Vector2 block;
    // Cancels the one spacing too many: children of 100 and 50 with a spacing of 10 make -10 + 110
    // + 60 = 160.
    block[along] = -spacing;
    for (const RectTransform* child : children) {
        block[along] += child->Size()[along] + spacing;
        block[across] = glm::max(block[across], child->Size()[across]);
    }

    float used = 0;
    for (RectTransform* child : children) {
        const Vector2 size = child->Size();
        Vector2 corner = (block - size) * alignment;
        // Replaces the aligned value along the axis. As y points up, a column counts down from the
        // block's top.
        corner[along] = axis == Axis::Horizontal ? used : block.y - used - size.y;
        Place(*child, {corner, corner + size}, block);
        used += size[along] + spacing;
    }
}

}  // namespace Engine
