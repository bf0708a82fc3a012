/*
 * Turns SDL's events into the engine's touches, typed text, edit keys and focus changes, and paces
 * the frames. Each turn of the loop first drains the event queue and then runs one frame: a full
 * one that is drawn and presented, or a background one while the window is minimised. A quit event
 * ends the loop before another frame, and only after that is the runtime told to quit. Mouse and
 * touch end in the same touch queue, told apart by their finger number.
 */
#include "platform/desktop/window_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/core/app.h"
#include "engine/core/runtime.h"
#include "engine/input/keyboard.h"
#include "engine/input/touch.h"
#include "engine/render/graphics.h"
#include "platform/desktop/gl_window.h"

namespace Platform {
namespace {

using namespace Engine;
using SteadyClock = std::chrono::steady_clock;

constexpr int kMouseFinger = -1;
// With no event to end the wait early, this makes about five background frames a second.
constexpr int kMinimisedFrameMilliseconds = 200;

void OnKeyDown(SDL_Keycode pressed) {
    // Only editing keys go this way. Characters come as `SDL_TEXTINPUT`, so a key that is not
    // listed is ignored here.
    constexpr std::pair<SDL_Keycode, EditKey> kKeys[] = {
        {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete}, {SDLK_LEFT, EditKey::Left},
        {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},     {SDLK_END, EditKey::End},
        {SDLK_RETURN, EditKey::Enter}};
    for (const auto& [code, key] : kKeys) {
        if (code == pressed) Keyboard::Typed().Raise(key);
    }
}

class WindowLoop {
public:
    WindowLoop(GlWindow& window, Runtime& runtime) : _window(window), _runtime(runtime) {}

    void Run() {
        while (HandleEvents()) {
            _window.FitToBorders();
            const SteadyClock::time_point now = SteadyClock::now();
            // The exchange stores this frame's start while it hands back the last one's, so the
            // time spent waiting between frames is counted too.
            const double seconds = std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count();
            if (_minimised) {
                _runtime.RunBackgroundFrame(seconds);
                // With a null pointer SDL leaves the event in its queue, where `HandleEvents`
                // finds it on the next turn. Restoring the window therefore ends the wait at once.
                SDL_WaitEventTimeout(nullptr, kMinimisedFrameMilliseconds);
            } else {
                _runtime.SetScreenSize(_window.Size());
                _runtime.RunFrame(seconds);
                Graphics::DrawFrame();
                _window.Present();
                WaitForNextFrame();
            }
        }
    }

private:
    /// False when it is time to quit.
    bool HandleEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            switch (event.type) {
                case SDL_QUIT: return false;
                case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP: OnMouseButton(event.button); break;
                case SDL_MOUSEMOTION: OnMouseMotion(event.motion); break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: OnFinger(event.tfinger); break;
                case SDL_TEXTINPUT: Keyboard::Typed().Raise(std::string(event.text.text)); break;
                case SDL_KEYDOWN: OnKeyDown(event.key.keysym.sym); break;
                default: break;
            }
        }
        return true;
    }

    void OnWindowEvent(const SDL_WindowEvent& event) {
        const Uint32 flags = SDL_GetWindowFlags(_window.Handle());
        const bool minimised = (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
        // The state comes from the window's flags, not from the kind of event, so whichever window
        // event arrives first brings it up to date. The runtime hears of it only when it has
        // changed.
        if (std::exchange(_minimised, minimised) != minimised) _runtime.SetFocus(!minimised);
        // Losing the focus does not touch `_minimised`: a window behind another one still runs and
        // draws full frames.
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) _runtime.SetFocus(false);
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) _runtime.SetFocus(true);
    }

    void OnMouseButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        if (event.state == SDL_PRESSED) {
            FingerDown(kMouseFinger, MouseToScreen(event.x, event.y));
        } else {
            Touch::QueueUp(MouseToScreen(event.x, event.y), kMouseFinger);
        }
    }

    void OnMouseMotion(const SDL_MouseMotionEvent& event) const {
        // Motion without the left button held is dropped, as a finger has no hover.
        if (event.state & SDL_BUTTON_LMASK) Touch::QueueMove(MouseToScreen(event.x, event.y), kMouseFinger);
    }

    void OnFinger(const SDL_TouchFingerEvent& event) {
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad moves the mouse.
        const auto finger = static_cast<int>(event.fingerId);
        // SDL already gives a finger's place as shares of the window, so unlike the mouse's it
        // needs no division.
        const Vector2 position = ToScreen({event.x, event.y});
        if (event.type == SDL_FINGERDOWN) FingerDown(finger, position);
        if (event.type == SDL_FINGERMOTION) Touch::QueueMove(position, finger);
        if (event.type == SDL_FINGERUP) Touch::QueueUp(position, finger);
    }

    void FingerDown(int finger, Vector2 position) {
        _runtime.SetFocus(true);  // Not every desktop gives the keyboard's focus to a window that is clicked.
        Touch::QueueDown(position, finger);
    }

    Vector2 MouseToScreen(int x, int y) const {
        Vector2Int size;
        SDL_GetWindowSize(_window.Handle(), &size.x, &size.y);
        // Going through shares keeps this right where the window's units are larger than pixels. A
        // click at (270, 240) in a window of 540 x 960 is the share (0.5, 0.25); with a `Size()`
        // of 1080 x 1920 and y turned upwards it becomes (540, 1440). The lower bound of 1
        // prevents a division by zero.
        return ToScreen(Vector2(x, y) / Vector2(glm::max(size, 1)));
    }

    /// From shares of the window's size, counted from its top left.
    Vector2 ToScreen(Vector2 share) const { return Vector2(share.x, 1 - share.y) * Vector2(_window.Size()); }

    /// A late frame is not made up for. Where the display sets the pace, there is no time left to wait.
    void WaitForNextFrame() {
        const int rate = App::TargetFrameRate();
        if (rate <= 0) return;
        // Counting from the last due time, not from now, keeps small oversleeps from adding up. At
        // a rate of 50 a frame due at 100 ms is followed by one at 120 ms; if it is already 135
        // ms, that becomes the new due time and there is no sleep.
        _nextFrame = std::max(_nextFrame + SteadyClock::duration(std::chrono::seconds(1)) / rate, SteadyClock::now());
        std::this_thread::sleep_until(_nextFrame);
    }

    GlWindow& _window;
    Runtime& _runtime;
    SteadyClock::time_point _lastFrame = SteadyClock::now();
    // Reads `_lastFrame`, so it must stay declared after it.
    SteadyClock::time_point _nextFrame = _lastFrame;
    bool _minimised = false;
};

}  // namespace

void RunWindowLoop(GlWindow& window, Runtime& runtime) {
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");  // A drag goes on outside the window.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise SDL would also report each touch as a mouse event, and it would be queued a second
    // time as the mouse's finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    WindowLoop(window, runtime).Run();
    runtime.Quit();
}

}  // namespace Platform
