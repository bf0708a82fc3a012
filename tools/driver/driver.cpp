/*
 * Runs the app by hand: game frames pass only when a caller asks for them, and all of them go
 * through RunFrames. Start builds the runtime and must come before whatever needs one, as Running
 * throws without it. Input is queued as touches, each followed by a frame that can take it in.
 * Warnings and errors from the log gather here until they are taken.
 */
#include "driver/driver.h"

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "app/start_up.h"
#include "engine/console/console.h"
#include "engine/core/app.h"
#include "engine/input/touch.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/gl_window.h"

namespace Holmira {
namespace {

using namespace Engine;

constexpr double kFrameSeconds = 1.0 / Driver::kFramesPerSecond;

// Rounds to the nearest frame, so a wait of less than half a frame runs none.
int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * Driver::kFramesPerSecond));
}

struct Pressable {
    std::string name;
    Vector2 middle;
};

/// The UI's buttons, and the rows of the console while it is open.
std::vector<Pressable> Pressables() {
    std::vector<Pressable> all;
    for (const auto& [button, middle] : Ui::PressableButtons()) all.push_back({button->Name(), middle});
    for (const Console::Row& row : Console::VisibleRows()) {
        if (row.pressable) all.push_back({row.text, row.middle});
    }
    return all;
}

}  // namespace

Driver::Driver() = default;
Driver::~Driver() = default;

void Driver::Start() {
    // Ends any earlier run first. Kill then leaves its clock in options.date, from which the new
    // runtime starts, so time goes on across a restart.
    Quit();
    std::vector<ContentMount> content = Platform::InstalledContent();
    if (!options.overlay.empty()) content.insert(content.begin(), {"", options.overlay});
    _runtime = std::make_unique<Runtime>(RunSettings{.content = std::move(content),
                                                     .dataFolder = options.dataFolder,
                                                     .seed = options.seed,
                                                     .screenSize = options.screenSize,
                                                     .startDate = options.date});
    // Listens before StartUp, so that what the start logs is noted too.
    Log::Stream().Add([this](const LogLine& line) { Note(line); });
    // Listeners act between the making of the runtime and StartUp, for instance to register types
    // that the start should find.
    onNewRuntime.Raise();
    StartUp(options.device);
    onSceneLoaded.Raise();
    RunFrames();
}

void Driver::Quit() {
    if (_runtime) _runtime->Quit();
    Kill();
}

// Drops the runtime without telling it to quit, which is the difference from Quit. The clock is
// read first, while the runtime still exists. Without a runtime nothing happens, and the date
// stays.
void Driver::Kill() {
    if (_runtime) options.date = Time::Now();
    _runtime.reset();
}

void Driver::SetFocus(bool hasFocus) {
    Running().SetFocus(hasFocus);
    RunFrames();
}

void Driver::RunFrames(int count) {
    // The reference is held through the loop, so a listener of onFrameEnded must not start, quit
    // or kill the app.
    Runtime& runtime = Running();
    for (int frame = 0; frame < count; ++frame) {
        // Asked anew for each frame, as the focus may change between two of them.
        if (App::HasFocus()) {
            runtime.RunFrame(kFrameSeconds);
        } else {
            runtime.RunBackgroundFrame(kFrameSeconds);
        }
        onFrameEnded.Raise();
    }
}

void Driver::Wait(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame and once after the last: with three frames it is
    // asked up to four times. If it holds at once, no frame runs.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrames();
    }
    return true;
}

void Driver::PassTime(double seconds) {
    Running().PassTime(seconds);
}

void Driver::Drag(Vector2 from, Vector2 to, int steps) {
    if (!App::HasFocus()) throw std::runtime_error("No finger reaches an app in the background");
    Touch::QueueDown(from);
    RunFrames();
    // With 4 steps the finger moves to 1/4, 1/2, 3/4 and the end, six frames in all with the press
    // and the release. With 0 steps the loop and its division are skipped.
    for (int step = 1; step <= steps; ++step) {
        Touch::QueueMove(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        RunFrames();
    }
    Touch::QueueUp(to);
    RunFrames();
}

void Driver::Tap(std::string_view button) {
    for (const Pressable& pressable : Pressables()) {
        // A tap is a drag that goes nowhere. Among buttons of the same name the first one listed
        // is pressed.
        if (pressable.name == button) return Drag(pressable.middle, pressable.middle, 0);
    }
    throw std::runtime_error(fmt::format("A finger cannot press a button named '{}' now", button));
}

std::vector<std::string> Driver::Buttons() const {
    std::vector<std::string> names;
    for (const Pressable& pressable : Pressables()) names.push_back(pressable.name);
    return names;
}

std::vector<std::string> Driver::Texts() const {
    std::vector<std::string> texts = Ui::VisibleTexts();
    for (const Console::Row& row : Console::VisibleRows()) {
        // Pressable rows are left out, as Buttons lists them.
        if (!row.pressable) texts.push_back(row.text);
    }
    return texts;
}

Bitmap Driver::Screenshot() {
    using Platform::GlWindow;
    // Made at the first screenshot and then kept, so a run that takes none opens no window.
    if (!_window) _window = std::make_unique<GlWindow>(GlWindow::Mode::Offscreen, Vector2Int(1));
    return Graphics::Screenshot();
}

std::vector<std::string> Driver::TakeErrors() {
    // Hands the lines over and leaves the list empty, so each error is reported once.
    return std::exchange(_errors, {});
}

std::vector<std::string> Driver::TakeWarnings() {
    return std::exchange(_warnings, {});
}

Runtime& Driver::Running() const {
    if (!_runtime) throw std::logic_error("The app has not been started");
    return *_runtime;
}

void Driver::Note(const LogLine& line) {
    // Any level other than Info and Warning counts as an error.
    if (line.level != LogLevel::Info) (line.level == LogLevel::Warning ? _warnings : _errors).push_back(line.text);
}

void SavePng(const Bitmap& picture, const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = picture.EncodePng();
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings a failed write to light here. A file that could not be opened fails this
    // check too.
    if (!stream.flush()) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace Holmira
