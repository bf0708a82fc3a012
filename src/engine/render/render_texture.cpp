/*
 * Describes the size for reflection and makes the framebuffer on first use.
 */
#include "engine/render/render_texture.h"

#include "engine/reflect/type_builder.h"

namespace Engine {

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
    type.Base<Texture>().Field("size", &RenderTexture::_size);
}

// The size is read once, here; later calls return the same framebuffer.
const Framebuffer& RenderTexture::Target() const {
    if (!_target) _target = Framebuffer::Colors(Size());
    return *_target;
}

}  // namespace Engine
