#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// A rectangle that is placed within the nearest one above it. The anchors are shares of that parent; the size is what
/// it has beyond the span between them; the anchored position leads from them to the pivot, where its object stands.
/// Every change takes effect at once, down the hierarchy. With no rectangle above it, it leaves its object in place.
class RectTransform final : public Component {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    /// The object's rectangle. An object with none is given one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchorMin(Vector2 share) { SetAnchors(share, _anchorMax); }
    void SetAnchorMax(Vector2 share) { SetAnchors(_anchorMin, share); }
    void SetPivot(Vector2 share);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 size);

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right corner.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vector2 min, Vector2 max);
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }

    /// In its object's space.
    const Rect& LocalRect() const { return _rect; }
    Vector2 Size() const { return _rect.Size(); }
    /// Gives it this size, whatever its anchors.
    void SetSize(Vector2 size) { SetSizeDelta(_sizeDelta + size - Size()); }

    /// Clockwise from the bottom left. On a screen canvas, the world is pixels.
    std::array<Vector3, 4> WorldCorners() const;
    /// The upright rectangle around those corners.
    Rect WorldBounds() const;

private:
    void OnWake() override { Apply(); }
    void OnParentChanged() override { Apply(); }

    void Apply();
    static void ApplyBelow(const SceneObject& object);

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta;
    Rect _rect;
};

}  // namespace Engine
