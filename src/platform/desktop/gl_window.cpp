#include "platform/desktop/gl_window.h"

#include <optional>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/desktop/window_place.h"

namespace Platform {
namespace {

/// How long a new window listens for the desktop to tell the size of its title bar and edges.
constexpr std::chrono::milliseconds kBorderPatience{2000};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// With no display, SDL falls back on a driver that shows nothing.
bool FellBackOnHiddenDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

/// The desktop's room for windows on the first display, without its panels and docks where it tells of them.
std::optional<DesktopArea> UsableArea() {
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) return std::nullopt;
    return DesktopArea{{area.x, area.y}, {area.w, area.h}};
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
    const std::optional<DesktopArea> usable = mode == Mode::Shown ? UsableArea() : std::nullopt;
    const DesktopArea place =
        usable ? PlaceWindow(size, *usable) : DesktopArea{{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED}, size};
    _window.reset(SDL_CreateWindow(title, place.position.x, place.position.y, place.size.x, place.size.y,
                                   SDL_WINDOW_OPENGL | flags));
    if (!_window) Fail("Cannot open an OpenGL window");
    if (usable) _unfitted = Unfitted{size, *usable, SteadyClock::now() + kBorderPatience};
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) Fail("OpenGL ES 3.0 is not available");
    if (mode == Mode::Shown) SDL_GL_SetSwapInterval(1);
}

void GlWindow::FitToBorders() {
    if (!_unfitted) return;
    WindowBorders borders;
    SDL_GetWindowBordersSize(_window.get(), &borders.top, &borders.left, &borders.bottom, &borders.right);
    if (borders == WindowBorders()) {
        if (SteadyClock::now() > _unfitted->giveUp) _unfitted.reset();  // The desktop draws none, or never tells.
        return;
    }
    const DesktopArea place = PlaceWindow(_unfitted->preferred, _unfitted->usable, borders);
    _unfitted.reset();
    SDL_SetWindowSize(_window.get(), place.size.x, place.size.y);
    SDL_SetWindowPosition(_window.get(), place.position.x, place.position.y);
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
