#pragma once

#include <string>

#include "engine/render/bitmap.h"

namespace Engine {

class Framebuffer;
class Material;
class Texture;

/// Drawing happens only when one of these is called, and all else in the engine works without it. They need an OpenGL
/// context that lives until the run has ended, and throw `std::runtime_error` without one, unless they say otherwise.
namespace Graphics {

/// Whether there is a context.
bool IsAvailable();

/// Draws the cameras and then the overlay into the window, whose size is `App::ScreenSize`. Then it takes the next
/// waiting picture of a `ModelTexture`.
void DrawFrame();

/// What `DrawFrame` would show. The window, whatever its size, is not touched.
Bitmap Screenshot();

/// Stretches `source` over all of `target`: as it is, or as the `_MainTex` of a material.
void Blit(const Texture& source, const Framebuffer& target);
void Blit(const Texture& source, const Framebuffer& target, const Material& material);

/// The pixels of any texture, in RGBA. Needs no context for one that keeps them so in main memory.
Bitmap ReadPixels(const Texture& texture);

/// Whether the shader exists and, where there is a context, compiles.
bool IsShaderSupported(const std::string& shader);

}  // namespace Graphics
}  // namespace Engine
