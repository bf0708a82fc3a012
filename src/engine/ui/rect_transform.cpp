/*
 * Works out each rectangle from its anchors, pivot, position and size delta, and passes changes on
 * to the rectangles below. The setters store their values and end in `Apply`, which places the
 * object, rebuilds `_rect` around the pivot and goes down the hierarchy only if `_rect` has
 * changed. A child reads its parent's `_rect`, so the parent's has to be stored before the
 * children are applied.
 */
#include "engine/ui/rect_transform.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

/// Both anchors, which content gives by the name of a place.
struct Anchors {
    Vector2 min;
    Vector2 max;

    static Anchors FromContent(const ContentNode& node) {
        const std::pair<const char*, Anchors> places[] = {
            {"top-left", {{0, 1}, {0, 1}}},           {"top", {{0.5f, 1}, {0.5f, 1}}},
            {"top-right", {{1, 1}, {1, 1}}},          {"left", {{0, 0.5f}, {0, 0.5f}}},
            {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"right", {{1, 0.5f}, {1, 0.5f}}},
            {"bottom-left", {{0, 0}, {0, 0}}},        {"bottom", {{0.5f, 0}, {0.5f, 0}}},
            {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
            {"stretch-top", {{0, 1}, {1, 1}}},        {"stretch-middle", {{0, 0.5f}, {1, 0.5f}}},
            {"stretch-bottom", {{0, 0}, {1, 0}}},
        };
        // A list is a single point for both anchors, so only a name can give a stretched
        // rectangle.
        if (node.IsList()) return {ReadValue<Vector2>(node), ReadValue<Vector2>(node)};
        std::string problem = "expected [x, y] or one of";
        for (const auto& [name, anchors] : places) {
            // The names that did not match gather in the message, so that by the end of the loop
            // it holds the whole choice.
            if (node.Text() == name) return anchors;
            (problem += ' ') += name;
        }
        node.Fail(problem);
    }
};

// Does nothing for a null object or one without a layout, so callers need not check for a parent.
void InvalidateLayoutOf(const SceneObject* object) {
    if (Layout* layout = object ? object->GetComponent<Layout>() : nullptr) layout->Invalidate();
}

}  // namespace

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Property(
            "anchor",
            [](const RectTransform& self) {
                return Anchors{self._anchorMin, self._anchorMax};
            },
            [](RectTransform& self, Anchors anchors) { self.SetAnchors(anchors.min, anchors.max); })
        .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("position", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Property(
            "margin", [](const RectTransform& self) { return Vector4(self.OffsetMin(), -self.OffsetMax()); },
            [](RectTransform& self, Vector4 margin) {
                // The margin is left, bottom, right, top, counted inwards. With stretched anchors
                // in a parent of 400 by 300, a margin of 10, 20, 30, 40 gives offsets of (10, 20)
                // and (-30, -40), and a size of 360 by 240.
                self.SetOffsets({margin.x, margin.y}, {-margin.z, -margin.w});
            })
        .AfterLoad(&RectTransform::Apply);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    auto& added = object.AddComponent<RectTransform>();
    added.SetAnchors(Vector2(0), Vector2(1));
    return added;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(Vector2 share) {
    _pivot = share;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Setting the same value again costs nothing, which matters for callers that set it each
    // frame.
    if (std::exchange(_anchoredPosition, position) != position) Apply();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    if (std::exchange(_sizeDelta, size) != size) Apply();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    _sizeDelta = max - min;
    // The inverse of `OffsetMin`: the position leads to the pivot, not to the corner.
    _anchoredPosition = min + _sizeDelta * _pivot;
    Apply();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const auto corner = [this](float x, float y) { return GetTransform().TransformPoint({x, y, 0}); };
    return {corner(_rect.min.x, _rect.min.y), corner(_rect.min.x, _rect.max.y), corner(_rect.max.x, _rect.max.y),
            corner(_rect.max.x, _rect.min.y)};
}

Rect RectTransform::WorldBounds() const {
    const std::array<Vector3, 4> corners = WorldCorners();
    Rect bounds{corners[0], corners[0]};
    // All four corners are needed, since after a rotation any of them can be the outermost.
    for (const Vector2 corner : corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return bounds;
}

void RectTransform::Apply() {
    Vector2 size = _sizeDelta;
    const SceneObject* above = Owner().Parent();
    if (const auto* parent = above ? above->GetComponentInParent<RectTransform>() : nullptr) {
        const Vector2 span = parent->Size() * (_anchorMax - _anchorMin);
        // In a parent 400 wide with its pivot in the middle, `_rect.min.x` is -200. A child
        // stretched across it, with a middle pivot and no offset, lands at -200 + 0 + 200 = 0.
        const Vector2 position = parent->_rect.min + parent->Size() * _anchorMin + span * _pivot + _anchoredPosition;
        GetTransform().SetLocalPosition({position, GetTransform().LocalPosition().z});
        size += span;
    }
    // The object stands at the pivot, so the rectangle is laid around the origin: a width of 360
    // with a pivot of 0.5 runs from -180 to 180.
    const Rect rect{-size * _pivot, size * (1.0f - _pivot)};
    // A mere move ends here, as the children are placed relative to this rectangle and move along
    // with their object.
    if (std::exchange(_rect, rect) == rect) return;
    // The object's own layout has new room to arrange in, and the parent's has a child of another
    // size.
    InvalidateLayoutOf(&Owner());
    InvalidateLayoutOf(above);
    ApplyBelow(Owner());
}

// Looks through objects without a rectangle to the nearest ones below. It stops at each of those,
// whose own `Apply` carries on from there if need be.
void RectTransform::ApplyBelow(const SceneObject& object) {
    for (const SceneObject* child : object.Children()) {
        if (auto* rect = child->GetComponent<RectTransform>()) {
            rect->Apply();
        } else {
            ApplyBelow(*child);
        }
    }
}

}  // namespace Engine
