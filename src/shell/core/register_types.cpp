#include "shell/core/register_types.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/event_system.h"
#include "shell/core/effects/deform.h"
#include "shell/core/effects/directional_blur.h"
#include "shell/core/effects/dissolve.h"
#include "shell/core/effects/shock_wave.h"
#include "shell/core/events/listener_ref.h"
#include "shell/core/log/console_tag_enabler_object.h"
#include "shell/core/runtime/main_thread_executor.h"
#include "shell/core/scene/disabler.h"
#include "shell/core/singletons/shell_static_data.h"
#include "shell/core/text/dravix_encryption.h"
#include "shell/core/ui/adjust_grid_layout_cell_size.h"
#include "shell/core/ui/color_palette_scriptable.h"
#include "shell/core/ui/ui_rotator.h"
#include "shell/core/utilities/adapt_dpi_drag_threshold.h"

namespace Dravix::Shell {

void RegisterCoreTypes() {
    Engine::Register<ConsoleTagEnablerObject, MainThreadExecutor, ShellStaticData>();
    Engine::Register<Engine::EventSystem, AdaptDpiDragThreshold, ComponentListenerRef, EncryptionSettings>();
    Engine::Register<Deform, DirectionalBlur, Dissolve, ShockWave>();
    Engine::Register<AdjustGridLayoutCellSize, ColorPaletteScriptable, Disabler, UIRotator>();
}

}  // namespace Dravix::Shell
