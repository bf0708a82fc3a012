/*
 * Keeps two texts in step with the run's `LogCapture` and opens the log on a click.
 */
#include "engine/console/log_button.h"

#include "engine/console/console.h"
#include "engine/console/log_capture.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Engine::Console {

void LogButton::Describe(TypeBuilder<LogButton>& type) {
    type.Field("warnings", &LogButton::warnings).Field("errors", &LogButton::errors);
}

void LogButton::OnEnable() {
    Listen(Owner().RequireComponent<Button>().onClick, ShowLog);
}

void LogButton::OnUpdate() {
    const auto& capture = PerRun<LogCapture>();
    // Stores the new version while comparing the old one, so the lines are counted only after a
    // change. The capture starts at 1 and this at 0, so the first update writes the texts.
    if (std::exchange(_shownVersion, capture.Version()) == capture.Version()) return;
    warnings->SetText(std::to_string(capture.Count(LogLevel::Warning)));
    errors->SetText(std::to_string(capture.Count(LogLevel::Error)));
}

}  // namespace Engine::Console
