#pragma once

#include "engine/ui/axis.h"
#include "engine/ui/layout.h"

namespace Engine {

/// Lines its children up, each at its own size: in a row from the left, or in a column from the top.
class StackLayout final : public Layout {
public:
    static void Describe(TypeBuilder<StackLayout>& type);

    Axis axis = Axis::Horizontal;
    float spacing = 0;

private:
    void Arrange(const std::vector<RectTransform*>& children) const override;
};

}  // namespace Engine
