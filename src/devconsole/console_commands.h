#pragma once

#include "engine/console/command.h"

namespace Dravix::DevConsole {

/// Starts the scene over. In spite of its name, it erases nothing that is stored.
class EraseDataConsoleCommand final : public Engine::Console::Command {
public:
    static void Describe(Engine::TypeBuilder<EraseDataConsoleCommand>& type);

    /// Two frames from now.
    static void RestartApp();

    void Execute() override { RestartApp(); }
};

/// Takes all of the console off the screen, as for a recording. Its entry returns with the next load of the scene.
class HideConsoleConsoleCommand final : public Engine::Console::Command {
public:
    static void Describe(Engine::TypeBuilder<HideConsoleConsoleCommand>& type);

    void Execute() override;
};

namespace InGameConsoleAutoSetup {

/// Hides the log button and the frame counter, one frame from now.
void HideAllConsoleRelatedStuff();

}  // namespace InGameConsoleAutoSetup
}  // namespace Dravix::DevConsole
