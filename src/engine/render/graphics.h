#pragma once

#include <functional>
#include <memory>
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

/// Draws the cameras and then the overlay into the window, whose size is `App::ScreenSize`. Then, from the second
/// frame on, it does the next job that waits for a drawn frame.
void DrawFrame();

/// Queues work on the device that would otherwise fall on the frame that first needs it, on top of its drawing. Each
/// drawn frame but the first, which is to be shown as soon as it can, does one job, in the order of queueing: the first
/// that returns true, which says that it did something. Needs no context until a frame is drawn.
void DoAhead(std::function<bool()> job);

/// Queues getting the device ready to draw with a material in the world, so that the frame that first shows it
/// compiles nothing. What is made depends on the shader, the blending and depth settings, and the format of the target;
/// it lasts for the run.
void PrepareAhead(std::weak_ptr<const Material> material);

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
