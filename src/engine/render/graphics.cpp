/*
 * Draws frames, screenshots and flat copies of textures through the run's Device. DrawScreen makes
 * the picture for both DrawFrame and Screenshot: enabled cameras render first, then the overlay is
 * collected, then the main camera or plain black fills the screen, and the overlay goes on top.
 * Jobs from DoAhead and PrepareAhead wait in the run's JobsAhead, and DrawFrame takes them out
 * after its drawing.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_source.h"
#include "engine/scene/scenes.h"

namespace Engine::Graphics {
namespace {

void RequireContext() {
    if (!IsAvailable()) throw std::runtime_error("Nothing can be drawn without an OpenGL context");
}

/// Draws a list whose positions are pixels.
void DrawFlat(const DrawList& list, const Framebuffer& target) {
    constexpr float kDepth = 10000;  // Room for whatever is turned out of the screen's plane.
    const Vector2 size = target.Size();
    PerRun<Device>().Draw(list,
                          {.viewProjection = glm::ortho(0.0f, size.x, 0.0f, size.y, -kDepth, kDepth),
                           .time = static_cast<float>(Time::Scaled())},
                          target);
}

DrawList CollectOverlay() {
    std::vector<Renderer*> renderers = Scenes::FindAll<Renderer>();
    // Stable, so that renderers of equal sortingOrder keep the order in which FindAll gave them.
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const Renderer* a, const Renderer* b) { return a->sortingOrder < b->sortingOrder; });
    DrawList list;
    for (Renderer* renderer : renderers) {
        if (renderer->Enabled()) Log::Guard([&] { renderer->OnDrawOverlay(list); });
    }
    return list;
}

/// The jobs of `DoAhead`, first come first done.
struct JobsAhead {
    std::deque<std::function<bool()>> jobs;
    bool started = false;  ///< A frame has been drawn: the first is shown before any job.
};

void DoNextJobAhead() {
    auto& [jobs, started] = PerRun<JobsAhead>();
    // The exchange gives false on the first frame alone, which leaves the queue untouched.
    if (!std::exchange(started, true)) return;
    while (!jobs.empty()) {
        // Taken out before it runs, so a job may queue others, and one that throws is not tried
        // again. Jobs that return false, false and true are all used up in one frame, and a fourth
        // waits for the next.
        const std::function<bool()> job = std::move(jobs.front());
        jobs.pop_front();
        if (job()) return;
    }
}

/// The world is not drawn where an opaque overlay hides all of it.
void DrawScreen(const Framebuffer& screen) {
    for (Camera* camera : Scenes::FindAll<Camera>()) {
        if (camera->Enabled()) camera->Render();
    }
    // Collected before the main camera draws, since IsOpaque decides whether that is needed.
    const DrawList overlay = CollectOverlay();
    Camera* camera = Camera::Main();
    if (camera && !overlay.IsOpaque()) {
        camera->RenderInto(screen);
    } else {
        screen.Clear(kBlack);
    }
    DrawFlat(overlay, screen);
    PerRun<Device>().FreeUnused();
}

}  // namespace

bool IsAvailable() {
    // GL answers null when no context is current.
    return glGetString(GL_VERSION) != nullptr;
}

void DrawFrame() {
    RequireContext();
    DrawScreen(Framebuffer::Window(App::ScreenSize()));
    DoNextJobAhead();
}

void DoAhead(std::function<bool()> job) {
    PerRun<JobsAhead>().jobs.push_back(std::move(job));
}

void PrepareAhead(std::weak_ptr<const Material> material) {
    // The queue holds the material weakly. If it is gone when the turn comes, the job returns
    // false and the next one runs in the same frame.
    DoAhead([material = std::move(material)] {
        const std::shared_ptr<const Material> kept = material.lock();
        if (!kept) return false;
        // The world is drawn into the samples of the screen, which have the window's channels.
        return PerRun<Device>().Prepare(*kept, Framebuffer::Window(App::ScreenSize()).HasAlpha());
    });
}

Bitmap Screenshot() {
    RequireContext();
    const Framebuffer screen = Framebuffer::Colors(App::ScreenSize());
    DrawScreen(screen);
    Bitmap picture = screen.Read();
    const std::span<std::uint8_t> bytes = picture.Bytes();
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = 255;  // A screen hides all behind it.
    return picture;
}

void Blit(const Texture& source, const Framebuffer& target) {
    // The temporary material lives until the call returns, and by then the list that points to it
    // has been drawn.
    Blit(source, target, Material("unlit"));
}

void Blit(const Texture& source, const Framebuffer& target, const Material& material) {
    DrawList list;
    list.AddRect({{0, 0}, target.Size()}, kWholeTexture, {.material = &material, .texture = &source});
    DrawFlat(list, target);
}

Bitmap ReadPixels(const Texture& texture) {
    const Bitmap* pixels = texture.Pixels();
    // An alpha-only picture goes through the device, which turns it into RGBA.
    if (pixels && pixels->PixelFormat() == Bitmap::Format::Rgba) return *pixels;
    RequireContext();
    const Framebuffer copy = Framebuffer::Colors(texture.Size());
    Blit(texture, copy);
    return copy.Read();
}

bool IsShaderSupported(const std::string& shader) {
    // Without a context the device is not touched, and existence is the whole answer.
    return ShaderExists(shader) && (!IsAvailable() || PerRun<Device>().Program(shader) != nullptr);
}

}  // namespace Engine::Graphics
