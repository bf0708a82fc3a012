/*
 * Fits a grid's cells to its rectangle, on enabling or on request. It works out the columns and
 * rows, takes the spacing off the rectangle's size, and scales the cells by the ratio of that room
 * to what they take up now.
 */
#include "shell/core/ui/adjust_grid_layout_cell_size.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"

namespace Dravix::Shell {

void AdjustGridLayoutCellSize::Describe(Engine::TypeBuilder<AdjustGridLayoutCellSize>& type) {
    type.Field("adjustBothAxis", &AdjustGridLayoutCellSize::adjustBothAxis);
}

void AdjustGridLayoutCellSize::UpdateCellSize() {
    auto& grid = Owner().RequireComponent<Engine::GridLayout>();
    if (grid.constraint == Engine::GridConstraint::Flexible || grid.constraintCount <= 0) return;

    const int fixedAxis = grid.constraint == Engine::GridConstraint::FixedColumnCount ? 0 : 1;
    const auto cells = static_cast<float>(Owner().Children().size());
    Engine::Vector2 counts(static_cast<float>(grid.constraintCount));
    // Seven children in three fixed columns make ceil(7 / 3) = 3 rows. The minimum of one keeps an
    // object without children from causing a division by zero below.
    counts[1 - fixedAxis] = std::max(std::ceil(cells / counts[fixedAxis]), 1.0f);

    const Engine::Vector2 available = grid.GetRectTransform().Size() - grid.spacing * (counts - 1.0f);
    const Engine::Vector2 factors = available / (counts * grid.cellSize);
    // The smaller factor fits both axes; the fixed axis alone may let the cells run over along the
    // other.
    const float factor = adjustBothAxis ? std::min(factors.x, factors.y) : factors[fixedAxis];
    // Cells of no size have lost their proportions, and could never be fitted again.
    if (!std::isfinite(factor) || factor <= 0) return;
    grid.cellSize *= factor;
    Engine::Layout::RebuildBelow(Owner());
}

}  // namespace Dravix::Shell
