#include "platform/desktop/gl_window.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

namespace Platform {
namespace {

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// With no display, SDL falls back on a driver that shows nothing.
bool FellBackOnHiddenDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

}  // namespace

GlWindow::Video::Video(Mode mode) {
    if (mode == Mode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event that a signal becomes.
    } else if (!SDL_getenv("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");  // Trying Wayland in vain would print complaints of its own.
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Cannot open a display");
    if (mode == Mode::Shown && FellBackOnHiddenDriver()) {
        SDL_Quit();
        throw std::runtime_error("Cannot open a display: neither X11 nor Wayland answers");
    }
}

GlWindow::Video::~Video() {
    SDL_Quit();
}

GlWindow::GlWindow(Mode mode, Engine::Vector2Int size, const char* title)
    : _video(mode), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // Cameras draw into buffers of their own.

    const Uint32 flags = mode == Mode::Shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    _window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | flags));
    if (!_window) Fail("Cannot open an OpenGL window");
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("OpenGL ES 3.0 is not available");
    if (mode == Mode::Shown) SDL_GL_SetSwapInterval(1);
}

Engine::Vector2Int GlWindow::Size() const {
    Engine::Vector2Int size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

void GlWindow::Present() {
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace Platform
