#pragma once

#include "engine/core/enum_names.h"
#include "engine/ui/layout.h"

namespace Engine {

/// `Flexible` takes as many columns as fit.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
inline EnumNames<GridConstraint> NamesOf(GridConstraint) {
    return {"Flexible", "FixedColumnCount", "FixedRowCount"};
}

/// Gives its children one size, and lays them out row by row from the top left.
class GridLayout final : public Layout {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    Vector2 cellSize{100};
    Vector2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

private:
    void Arrange(const std::vector<RectTransform*>& children) const override;
    int Columns(int cellCount) const;
};

}  // namespace Engine
