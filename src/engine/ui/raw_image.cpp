/*
 * Paints its texture as one quad over the object's rectangle, leaving `uv` at its default of the
 * whole texture.
 */
#include "engine/ui/raw_image.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/texture.h"
#include "engine/ui/painter.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>().Field("texture", &RawImage::texture);
}

void RawImage::Paint(Painter& painter) const {
    // Without a texture, the painter would still add a plain coloured quad.
    if (!texture) return;
    painter.Add({.area = GetRectTransform().LocalRect(), .top = ShownColor(), .bottom = ShownColor()},
                UiShader::Picture, texture.get());
}

}  // namespace Engine
