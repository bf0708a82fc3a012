/*
 * Sets the drag threshold on waking, so that a drag takes about the same finger travel on screens
 * of different density.
 */
#include "shell/core/utilities/adapt_dpi_drag_threshold.h"

#include <cmath>

#include "engine/core/app.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"

namespace Dravix::Shell {

void AdaptDpiDragThreshold::Describe(Engine::TypeBuilder<AdaptDpiDragThreshold>& type) {
    type.Field("referenceDpi", &AdaptDpiDragThreshold::referenceDpi)
        .Field("referencePixelDrag", &AdaptDpiDragThreshold::referencePixelDrag);
}

void AdaptDpiDragThreshold::UpdatePixelDrag(float screenDpi) {
    // With the defaults, a screen of 320 dpi gives 8 * 320 / 100 = 25.6, rounded to 26 pixels.
    const long pixels = std::lrint(referencePixelDrag * screenDpi / static_cast<float>(referenceDpi));
    Owner().RequireComponent<Engine::EventSystem>().pixelDragThreshold = static_cast<int>(pixels);
}

void AdaptDpiDragThreshold::OnWake() {
    UpdatePixelDrag(Engine::App::ScreenDpi());
}

}  // namespace Dravix::Shell
