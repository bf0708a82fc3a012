/*
 * Prints tagged log lines, filtering plain ones through a ConsoleTagEnablerObject that is kept per
 * run. SubLog hands the work to the main thread, where the switches are consulted and the line is
 * formatted.
 */
#include "shell/core/log/shell_log.h"

#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/per_run.h"
#include "shell/core/log/console_tag_enabler_object.h"
#include "shell/core/text/ascii.h"

namespace Dravix::Shell {
namespace {

struct State {
    std::shared_ptr<ConsoleTagEnablerObject> switches;
};

}  // namespace

ConsoleTagEnablerObject& ShellLog::consoleTagEnablerObject() {
    auto& switches = Engine::PerRun<State>().switches;
    // Loads on first use and again after SetConsoleTagEnablerObject was given null.
    if (!switches)
        switches = Engine::Resources::LoadOrDefault<ConsoleTagEnablerObject>("Console/ConsoleTagEnablerObject");
    return *switches;
}

void ShellLog::SetConsoleTagEnablerObject(std::shared_ptr<ConsoleTagEnablerObject> switches) {
    Engine::PerRun<State>().switches = std::move(switches);
}

void ShellLog::SubLog(Tag tag, LogType type, std::string message) {
    // The switches are a resource, which only the main thread may fetch.
    Engine::MainThread::Run([tag = std::move(tag), type, message = std::move(message)] {
        // Only plain lines are filtered; warnings and errors print without consulting the
        // switches.
        if (type == LogType::Log && !CheckIfTagIsEnabled(tag)) return;
        // The source Ads with the message "ready" gives "[ads]: ready", while a custom tag keeps
        // its own case.
        const std::string line =
            fmt::format("[{0}]: {1}", tag.custom.empty() ? ToLower(Engine::NameOf(tag.source)) : tag.custom, message);
        switch (type) {
            case LogType::Log: return Engine::Log::Info(line);
            case LogType::Warning: return Engine::Log::Warning(line);
            case LogType::Error: return Engine::Log::Error(line);
        }
    });
}

bool ShellLog::CheckIfTagIsEnabled(const Tag& tag) {
    ConsoleTagEnablerObject& switches = consoleTagEnablerObject();
    // An empty custom text means that the source decides.
    return tag.custom.empty() ? switches.IsTagEnabled(tag.source) : switches.AreCustomTagsEnabled();
}

}  // namespace Dravix::Shell
