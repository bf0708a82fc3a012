/*
 * Shows one of several pages side by side, and slides between them. Pages count from 1, but
 * positions from 0, with fractions in between. SetCurrentPage only picks the page; OnLateUpdate
 * then moves the position there over the next frames, unless a finger drags it. Each move goes
 * through Show, which keeps the content and the dots in step.
 */
#include "engine/ui/paged_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/page_dots.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

constexpr float kSlack = 0.25f;  // These two in pages.
constexpr float kRestDistance = 0.0005f;
constexpr float kSnapRate = 13;     // Per second.
constexpr float kFlickSpeed = 500;  // Canvas units a second that turn the page however short the drag.

}  // namespace

void PagedView::Describe(TypeBuilder<PagedView>& type) {
    type.Base<UiComponent>()
        .Field("content", &PagedView::content)
        .Field("pagination", &PagedView::pagination)
        .Field("showPagination", &PagedView::showPagination)
        .Field("horizontal", &PagedView::horizontal)
        .Field("onPageChanged", &PagedView::onPageChanged);
}

int PagedView::PageCount() const {
    return static_cast<int>(content->Owner().Children().size());
}

void PagedView::SetCurrentPage(int page) {
    page = std::clamp(page, 1, std::max(PageCount(), 1));
    if (std::exchange(_currentPage, page) == page) return;
    // While the view is off no frame step slides it, so it jumps.
    if (!IsActiveAndEnabled()) Show(RestPosition());
    onPageChanged.Raise(page);
}

void PagedView::AddPage(SceneObject& page) {
    page.SetParent(&content->Owner(), false);
    Refresh();
}

void PagedView::Refresh() {
    float left = 0;
    for (SceneObject* page : content->Owner().Children()) {
        RectTransform& rect = RectTransform::Of(*page);
        // Each page lies one width right of the one before: the third spans 2..3. Inactive
        // children take a place too, as they do in PageCount.
        rect.SetAnchors({left, 0}, {left + 1, 1});
        rect.SetOffsets({}, {});
        ++left;
    }
    if (pagination) {
        pagination->count = PageCount();
        pagination->Owner().SetActive(showPagination);
    }
    // Clamps again, since pages may have gone: on page 4 with 3 left it moves to page 3 and raises
    // the event.
    SetCurrentPage(_currentPage);
    Show(RestPosition());
}

void PagedView::DragTo(Vector2 travel) {
    const auto last = static_cast<float>(std::max(PageCount() - 1, 0));
    // Dragging to the right goes back. Past the ends it resists: on 3 pages, a pull to 2.5 shows
    // 2.125.
    Show(Resisted(_dragStart - travel.x / PageWidth(), 0, last, kSlack));
}

void PagedView::OnLateUpdate() {
    if (IsDragged() || _position == RestPosition()) return;
    const float distance = (_position - RestPosition()) * std::exp(-kSnapRate * Time::UnscaledDelta());
    // The decay alone would only creep closer. Landing exactly on the rest position makes the
    // comparison above end the slide.
    Show(RestPosition() + (std::abs(distance) < kRestDistance ? 0 : distance));
}

void PagedView::OnEndDrag(Vector2 velocity) {
    float target = std::round(_position);
    // A flick to the left at 1.1 goes on to 2, where rounding would fall back to 1. Targets beyond
    // the ends are clamped by SetCurrentPage.
    if (std::abs(velocity.x) > kFlickSpeed) target = velocity.x < 0 ? std::ceil(_position) : std::floor(_position);
    // A view that was locked under the finger goes back: whoever locked it counts on the page.
    if (IsInteractable()) SetCurrentPage(static_cast<int>(target) + 1);
}

float PagedView::PageWidth() const {
    // At least 1, because DragTo divides by it.
    return std::max(content->Size().x, 1.0f);
}

/// Moving the anchors keeps the place right when the view is resized.
void PagedView::Show(float position) {
    _position = position;
    content->SetAnchors({-position, 0}, {1 - position, 1});
    if (pagination) pagination->position = position;
}

}  // namespace Engine
