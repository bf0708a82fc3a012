/*
 * Rebuilds its nodes from the run's `LogCapture` when the capture's version differs from the one
 * last built, or when a level is switched. The switches live in `_shown`, outside the nodes, and
 * so survive each rebuild.
 */
#include "engine/console/log_view.h"

#include <fmt/core.h>

#include "engine/console/log_capture.h"
#include "engine/core/per_run.h"

namespace Engine::Console {
namespace {

struct LevelLook {
    const char* name;
    const char* colorTag;
};

// In the order of `LogLevel`, whose values index it.
constexpr LevelLook kLooks[] = {
    {"Messages", "<color=#dfe6f2>"}, {"Warnings", "<color=#ffd166>"}, {"Errors", "<color=#ff8585>"}};

}  // namespace

void LogView::Refresh() {
    if (_builtVersion != PerRun<LogCapture>().Version()) Rebuild();
}

void LogView::Rebuild() {
    const auto& capture = PerRun<LogCapture>();
    _builtVersion = capture.Version();
    ClearNodes();
    for (std::size_t level = 0; level < _shown.size(); ++level) {
        const std::string label = fmt::format("{}{} ({})", kLooks[level].colorTag, kLooks[level].name,
                                              capture.Count(static_cast<LogLevel>(level)));
        root.AddCheckbox(label, _shown[level], [this, level](bool shown) {
            _shown[level] = shown;
            // This clears the checkbox being handled, which is fine because `Widgets` calls back
            // on a copy of the node.
            Rebuild();
        });
    }
    // Clearing raises the version, so the next `Refresh` rebuilds the view.
    root.AddButton("Clear", [](const Node&) { PerRun<LogCapture>().Clear(); });
    for (auto line = capture.Lines().rbegin(); line != capture.Lines().rend(); ++line) {
        const auto level = static_cast<std::size_t>(line->level);
        // Without `<noparse>`, tags inside a logged line would restyle it.
        if (_shown[level]) root.AddText(fmt::format("<size=85%>{}<noparse>{}", kLooks[level].colorTag, line->text));
    }
}

}  // namespace Engine::Console
