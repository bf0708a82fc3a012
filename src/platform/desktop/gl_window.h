#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "platform/desktop/window_place.h"

struct SDL_Window;

namespace Platform {

/// A window with an OpenGL ES 3.0 context, which is current on this thread for as long as the window lives.
/// It must outlive every runtime that has drawn with it.
class GlWindow {
public:
    enum class Mode {
        Shown,     ///< Resizable, on the desktop.
        Offscreen  ///< Needs no display.
    };

    /// Shown, it opens at `size` where that fits in the desktop's room for windows, title bar and all, and else at
    /// the largest size of the same shape that does. Throws `std::runtime_error`, with one line for the user, when
    /// there is no display or no OpenGL ES.
    GlWindow(Mode mode, Engine::Vector2Int size, const char* title = "");

    SDL_Window* Handle() const { return _window.get(); }

    /// The desktop tells what it draws around a window, such as its title bar, only some time after the window is
    /// shown. Called every frame, this shrinks and moves a new window once it has, so that all of it is seen; it
    /// does nothing after that, nor two seconds after the window opened.
    void FitToBorders();

    /// In pixels, which on a dense display are more than the window's own units.
    Engine::Vector2Int Size() const;

    /// Shows what has been drawn.
    void Present();

private:
    /// Keeps SDL's video subsystem running.
    struct Video {
        explicit Video(Mode mode);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    using SteadyClock = std::chrono::steady_clock;

    /// A shown window, until it has been fitted to the desktop's borders.
    struct Unfitted {
        Engine::Vector2Int preferred;
        DesktopArea usable;
        SteadyClock::time_point giveUp;
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::optional<Unfitted> _unfitted;
};

}  // namespace Platform
