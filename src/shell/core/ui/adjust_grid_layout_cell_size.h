#pragma once

#include "engine/scene/component.h"

namespace Dravix::Shell {

/// Scales the cells of its object's grid, in proportion, so that the fixed count of columns or rows fills the grid.
class AdjustGridLayoutCellSize final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AdjustGridLayoutCellSize>& type);

    /// Leaves a flexible grid alone, and one that has no room.
    void UpdateCellSize();

    bool adjustBothAxis = false;  ///< All cells must fit, in width and in height.

private:
    void OnEnable() override { UpdateCellSize(); }
};

}  // namespace Dravix::Shell
