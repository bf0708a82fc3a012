#pragma once

#include <memory>

#include "engine/ui/ui_component.h"

namespace Engine {

class Material;

/// A line along the edge of a shape or of letters.
struct UiOutline {
    static void Describe(TypeBuilder<UiOutline>& type);

    Color color = kWhite;
    float width = 0;  ///< None at 0.
};

/// A copy behind a shape or letters.
struct UiShadow {
    static void Describe(TypeBuilder<UiShadow>& type);

    Color color = kClear;
    Vector2 offset;
    float softness = 0;  ///< How far the edge is blurred to each side.
};

/// A UI component that is seen.
class Graphic : public UiComponent {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    bool IsRaycastTarget() const override { return raycastTarget; }

    /// Its colour times its material's.
    Color ShownColor() const;

    Color color = kWhite;                ///< Its alpha also fades the outline and the shadow.
    std::shared_ptr<Material> material;  ///< Only its main colour counts: that is how a palette reaches the UI.
    bool raycastTarget = true;

protected:
    /// `part` at this graphic's opacity.
    Color Faded(Color part) const;
};

}  // namespace Engine
