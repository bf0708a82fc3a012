#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/bitmap.h"
#include "platform/desktop/desktop_services.h"

namespace Platform {
class GlWindow;
}

namespace Holmira {

struct DriverOptions {
    std::filesystem::path dataFolder;  ///< Empty: nothing is kept, not even across a restart.
    std::filesystem::path overlay;     ///< A folder that is laid over content/, or empty.
    std::uint64_t seed = 1;
    Engine::Vector2Int screenSize{540, 960};
    Platform::DesktopOptions device;
    Engine::DateTime date = std::chrono::sys_days(std::chrono::year(2025) / 6 / 1) + std::chrono::hours(12);
};

/// Plays the real app with a finger, at a simulated 60 frames a second and with a simulated date. It draws only for
/// a screenshot, and has no GL context before the first. What it cannot do, it throws.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    Driver();
    ~Driver();

    /// Read by `Start`. The date moves on when a run ends, so that the next begins where that one stopped.
    DriverOptions options;

    /// Raised in each new runtime: before anything is registered or provided, and with the scene loaded but no
    /// frame run.
    Engine::Event<> onNewRuntime;
    Engine::Event<> onSceneLoaded;
    Engine::Event<> onFrameEnded;

    /// Starts the app and runs its first frame. If it runs already, it first quits in good order.
    void Start();
    void Quit();
    /// Ends the run without its quit callbacks.
    void Kill();
    bool IsRunning() const { return _runtime != nullptr; }

    /// In the background the game stands still, and only real time passes.
    void SetFocus(bool hasFocus);
    void RunFrames(int count = 1);
    void Wait(double seconds);

    /// Runs frames until the condition holds. False when the time is up first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Lets real time go by in one leap, as it does for a phone in a pocket.
    void PassTime(double seconds);

    /// A finger goes down, moves in `steps` frames, and lifts. In pixels from the bottom left.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 1);

    /// Touches the middle of the button whose object has that name. Throws when a finger could not press it.
    void Tap(std::string_view button);

    /// The names of the buttons that a finger could press, and the texts on screen.
    std::vector<std::string> Buttons() const;
    std::vector<std::string> Texts() const;

    Engine::Bitmap Screenshot();

    /// The lines that have been logged and not yet taken, also by earlier runs. Exceptions count as errors.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeWarnings();

private:
    Engine::Runtime& Running() const;
    void Note(const Engine::LogLine& line);

    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    std::unique_ptr<Platform::GlWindow> _window;  ///< Outlives the runtime, which may hold GL objects.
    std::unique_ptr<Engine::Runtime> _runtime;
};

/// Throws when the file cannot be written.
void SavePng(const Engine::Bitmap& picture, const std::filesystem::path& file);

}  // namespace Holmira
