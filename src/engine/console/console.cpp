/*
 * Offers the console as free functions over one window that is kept for the run. `PushSubView` and
 * `Close` need the window to be loaded already, while `ShowLog` loads it when needed and
 * `VisibleRows` gives an empty list without it.
 */
#include "engine/console/console.h"

#include "engine/console/console_window.h"
#include "engine/console/frame_counter.h"
#include "engine/console/log_button.h"
#include "engine/console/log_capture.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scenes.h"

namespace Engine::Console {
namespace {

struct ConsoleState {
    Ref<ConsoleWindow> window;
};

Ref<ConsoleWindow>& Window() {
    return PerRun<ConsoleState>().window;
}

}  // namespace

void CaptureLog() {
    PerRun<LogCapture>();
}

void LoadScene() {
    if (Window()) return;
    Scenes::Merge(Scenes::LoadAdditive("console"), Scenes::Kept());
    // The window starts closed, on an inactive object, so a search of active objects alone would
    // miss it. `at` throws if the scene has no window.
    Window() = Scenes::FindAll<ConsoleWindow>(Search::IncludeInactive).at(0);
}

void ShowLog() {
    LoadScene();
    Window()->ShowLog();
}

void PushSubView(std::shared_ptr<ViewBuilder> view) {
    Window()->Push(std::move(view));
}

void Close() {
    Window()->Close();
}

std::vector<Row> VisibleRows() {
    return Window() ? Window()->Rows() : std::vector<Row>();
}

void RegisterTypes() {
    Register<ConsoleWindow, LogButton, FrameCounter>();
}

}  // namespace Engine::Console
