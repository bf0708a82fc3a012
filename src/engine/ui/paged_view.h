#pragma once

#include "engine/ui/draggable.h"

namespace Engine {

class PageDots;

/// Shows one of several pages that lie side by side, and snaps to a page after a drag or a flick. The pages are the
/// children of `content`, and count from 1. A `RectClip` above `content` hides the others.
class PagedView final : public Draggable {
public:
    static void Describe(TypeBuilder<PagedView>& type);

    int PageCount() const;
    int CurrentPage() const { return _currentPage; }
    /// Slides to the page, or jumps there while the view is not shown. Clamped to the pages that there are.
    void SetCurrentPage(int page);

    /// Makes the object the last page.
    void AddPage(SceneObject& page);

    /// Lines the pages up and updates the dots, after pages have gone or `showPagination` has changed.
    void Refresh();

    void DragTo(Vector2 travel) override;

    Ref<RectTransform> content;  ///< It fills its parent, as each page fills it.
    Ref<PageDots> pagination;    ///< Optional.
    bool showPagination = true;
    bool horizontal = true;    ///< Whether a finger can turn the pages.
    Event<int> onPageChanged;  ///< The new current page, as soon as it is chosen.

private:
    void OnEnable() override { Refresh(); }
    void OnLateUpdate() override;
    bool MovesAlong(Axis axis) const override { return horizontal && axis == Axis::Horizontal; }
    void OnBeginDrag() override { _dragStart = _position; }
    void OnEndDrag(Vector2 velocity) override;

    float PageWidth() const;
    float RestPosition() const { return static_cast<float>(_currentPage - 1); }
    void Show(float position);

    int _currentPage = 1;
    float _position = 0;  ///< In pages from the first, as is the drag's start.
    float _dragStart = 0;
};

}  // namespace Engine
