/*
 * Lays children out in equal cells. Arrange asks Columns for the width of the grid, derives the
 * rows from it, and hands each cell's area to Place, which aligns the whole block.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Base<Layout>()
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("constraint", &GridLayout::constraint)
        .Field("constraintCount", &GridLayout::constraintCount);
}

void GridLayout::Arrange(const std::vector<RectTransform*>& children) const {
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    const int columns = std::max(Columns(count), 1);
    // Rounds up: 7 children in 3 columns need 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vector2 step = cellSize + spacing;
    const Vector2 block = Vector2(columns, rows) * step - spacing;
    for (int cell = 0; cell < count; ++cell) {
        // Areas count upwards from the bottom left, so the first row gets the highest y.
        const Vector2 corner = Vector2(cell % columns, rows - 1 - cell / columns) * step;
        Place(*children[cell], {corner, corner + cellSize}, block);
    }
}

int GridLayout::Columns(int cellCount) const {
    if (constraint == GridConstraint::FixedColumnCount) return constraintCount;
    // Rounds up as well, and relies on at least one cell: 7 cells in 3 rows make 3 columns.
    if (constraint == GridConstraint::FixedRowCount) return (cellCount - 1) / std::max(constraintCount, 1) + 1;
    constexpr float kRounding = 0.01f;
    // The last column needs no gap after it, hence one extra spacing: 320 units hold 3 cells of
    // 100 with gaps of 10. The rounding keeps an exact fit from losing a column.
    const float room = GetRectTransform().Size().x + spacing.x + kRounding;
    return static_cast<int>(room / std::max(cellSize.x + spacing.x, 1.0f));
}

}  // namespace Engine
