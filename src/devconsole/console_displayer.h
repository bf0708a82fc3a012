#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shell/core/collections/serializable_events.h"

namespace Dravix::DevConsole {

/// Shows the way into the console on a staff install, and hides it on any other.
class ConsoleDisplayer : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ConsoleDisplayer>& type);

    Shell::BoolEvent OnActivateConsoleEvent;  ///< Wired to whatever shows and hides the entry.

    void OnUserLoggedIn(const std::string& userId) { Enable(IsUserAllowed(userId)); }
    virtual bool IsUserAllowed(const std::string& userId) const;
    void Enable(bool b) const { OnActivateConsoleEvent.Raise(b); }
    void OpenConsole() const;

private:
    void OnWake() override { Enable(IsUserAllowed("")); }
};

}  // namespace Dravix::DevConsole
