#pragma once

#include <vector>

#include "engine/ui/ui_component.h"

namespace Engine {

/// Places the rectangles of its object's active children: at the end of a frame in which they or its own rectangle
/// changed, or at once with `Rebuild`. Whoever changes a layout's fields calls that.
class Layout : public UiComponent {
public:
    static void Describe(TypeBuilder<Layout>& type);

    /// Rebuilds the layouts that need it. A step of the frame.
    static void UpdateAll();

    /// Rebuilds the layouts on the object and below it, at once.
    static void RebuildBelow(const SceneObject& object);

    void Rebuild();
    void Invalidate();

    Vector2 alignment{0.5f};  ///< Where the children lie as a block, in shares of the room that they leave.

protected:
    /// Puts the child's rectangle at `area`, which is measured from the block's bottom left corner.
    void Place(RectTransform& child, const Rect& area, Vector2 blockSize) const;

private:
    void OnEnable() override;

    /// Places the children.
    virtual void Arrange(const std::vector<RectTransform*>& children) const = 0;

    bool HasOtherChildren() const;

    std::vector<Ref<SceneObject>> _arranged;
    bool _stale = true;
};

}  // namespace Engine
