#pragma once

#include <memory>

#include "engine/core/math.h"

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

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace Platform
