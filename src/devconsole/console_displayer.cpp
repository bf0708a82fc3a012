/*
 * Asks DravixerChecker whether a user may see the way into the console, and opens the console's
 * log on request. The check runs on waking and again at login, and each answer goes out through
 * OnActivateConsoleEvent.
 */
#include "devconsole/console_displayer.h"

#include "engine/console/console.h"
#include "engine/reflect/type_builder.h"
#include "shell/services/device/dravixer_checker.h"

namespace Dravix::DevConsole {

void ConsoleDisplayer::Describe(Engine::TypeBuilder<ConsoleDisplayer>& type) {
    type.Field("OnActivateConsoleEvent", &ConsoleDisplayer::OnActivateConsoleEvent)
        .Method("OnUserLoggedIn", &ConsoleDisplayer::OnUserLoggedIn)
        .Method("Enable", &ConsoleDisplayer::Enable)
        .Method("OpenConsole", &ConsoleDisplayer::OpenConsole);
}

bool ConsoleDisplayer::IsUserAllowed(const std::string& userId) const {
    return Shell::DravixerChecker::IsDravixer(userId);
}

void ConsoleDisplayer::OpenConsole() const {
    Engine::Console::ShowLog();
}

}  // namespace Dravix::DevConsole
