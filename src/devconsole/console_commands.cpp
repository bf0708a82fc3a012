/*
 * Implements the console commands that reload the active scene and clear the console off the
 * screen. Both hand work to a Sequence that runs it some frames later, so a caller gets control
 * back before the scene or the widgets change.
 */
#include "devconsole/console_commands.h"

#include "devconsole/console_displayer.h"
#include "engine/console/frame_counter.h"
#include "engine/console/log_button.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scenes.h"
#include "gameflow/game_flow.h"
#include "shell/core/runtime/sequence.h"

namespace Dravix::DevConsole {
namespace {

using namespace Engine;

void ReloadActiveScene() {
    // The flow outlives the scene, whose new menus begin at the entry state.
    if (auto* flow = Scenes::Find<GameFlow::GameFlow>()) flow->ResetToEntryState();
    Scenes::Load(Scenes::Active().Name());
}

template <class Widget>
void Hide() {
    // Switches off the widget's whole object, and does nothing when the scene has no such widget.
    if (const Widget* widget = Scenes::Find<Widget>()) widget->Owner().SetActive(false);
}

}  // namespace

void EraseDataConsoleCommand::Describe(TypeBuilder<EraseDataConsoleCommand>& type) {
    type.Base<Command>().Attribute(kMenuPath, "Data/Reset Data");
}

void EraseDataConsoleCommand::RestartApp() {
    Shell::Sequence::Create().AddFrameDelay(2).AddAction(ReloadActiveScene).Run();
}

void HideConsoleConsoleCommand::Describe(TypeBuilder<HideConsoleConsoleCommand>& type) {
    type.Base<Command>().Attribute(kMenuPath, "Console/Hide Console");
}

void HideConsoleConsoleCommand::Execute() {
    // This is only an event raised on each displayer. One that wakes later raises its own answer,
    // which can show the entry again.
    for (const ConsoleDisplayer* displayer : Scenes::FindAll<ConsoleDisplayer>()) displayer->Enable(false);
    InGameConsoleAutoSetup::HideAllConsoleRelatedStuff();
}

void InGameConsoleAutoSetup::HideAllConsoleRelatedStuff() {
    // The widgets are looked up when the step runs, so no pointer is held across the delay.
    const auto hideWidgets = [] {
        Hide<Console::LogButton>();
        Hide<Console::FrameCounter>();
    };
    Shell::Sequence::Create().AddFrameDelay(1).AddAction(hideWidgets).Run();
}

}  // namespace Dravix::DevConsole
