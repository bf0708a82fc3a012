/*
 * Registers the fields of what is seen in the UI, and works out its final colours. Faded builds on
 * ShownColor, so a material's alpha reaches the outline and the shadow too.
 */
#include "engine/ui/graphic.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"

namespace Engine {

void UiOutline::Describe(TypeBuilder<UiOutline>& type) {
    type.Field("color", &UiOutline::color).Field("width", &UiOutline::width);
}

void UiShadow::Describe(TypeBuilder<UiShadow>& type) {
    type.Field("color", &UiShadow::color).Field("offset", &UiShadow::offset).Field("softness", &UiShadow::softness);
}

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    // This has no storage of its own: it reads and writes the alpha within `color`.
    type.Base<UiComponent>()
        .Field("color", &Graphic::color)
        .Property(
            "alpha", [](const Graphic& self) { return self.color.a; },
            [](Graphic& self, float alpha) { self.color.a = alpha; })
        .Field("material", &Graphic::material)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

Color Graphic::ShownColor() const {
    return material ? color * material->color : color;
}

Color Graphic::Faded(Color part) const {
    part.a *= ShownColor().a;
    return part;
}

}  // namespace Engine
