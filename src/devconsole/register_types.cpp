/*
 * Registers the console's component and its three commands with the engine; a new one must join
 * this list to be registered with them.
 */
#include "devconsole/register_types.h"

#include "devconsole/console_commands.h"
#include "devconsole/console_displayer.h"
#include "devconsole/dravix_search_scene_object.h"
#include "engine/reflect/type_builder.h"

namespace Dravix::DevConsole {

void RegisterTypes() {
    Engine::Register<ConsoleDisplayer, EraseDataConsoleCommand, HideConsoleConsoleCommand,
                     DravixSearchSceneObjectCommand>();
}

}  // namespace Dravix::DevConsole
