#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "shell/core/log/log_source.h"

namespace Dravix::Shell {

class ConsoleTagEnablerObject;

/// The framework's log. A line reads "[tag]: text", followed by each further argument after one blank.
/// Warnings and errors with a tag always print. Plain lines print only when their tag is switched on, and so do
/// all lines with no tag, which count as plain lines of the Shell.
class ShellLog {
public:
    enum class LogType { Log, Warning, Error };

    /// A source, or a free text: `ShellLog::Log(LogSource::Ads, ...)`, `ShellLog::Log(ShellLog::Tag("cache"), ...)`.
    struct Tag {
        Tag(LogSource tagSource) : source(tagSource) {}
        explicit Tag(std::string text) : custom(std::move(text)) {}

        LogSource source = LogSource::Shell;
        std::string custom;
    };

    template <class... Objects>
    static void Log(Tag tag, std::string_view text, const Objects&... objs) {
        SubLog(std::move(tag), LogType::Log, Join(text, objs...));
    }

    template <class... Objects>
    static void LogWarning(Tag tag, std::string_view text, const Objects&... objs) {
        SubLog(std::move(tag), LogType::Warning, Join(text, objs...));
    }

    template <class... Objects>
    static void LogError(Tag tag, std::string_view text, const Objects&... objs) {
        SubLog(std::move(tag), LogType::Error, Join(text, objs...));
    }

    template <class... Objects>
    static void Log(std::string_view text, const Objects&... objs) {
        Log(LogSource::Shell, text, objs...);
    }

    template <class... Objects>
    static void LogWarning(std::string_view text, const Objects&... objs) {
        Log(text, objs...);
    }

    template <class... Objects>
    static void LogError(std::string_view text, const Objects&... objs) {
        Log(text, objs...);
    }

    static void LogError(const std::exception& error) { Log(error.what()); }

    /// The switches, fetched on first use.
    static ConsoleTagEnablerObject& consoleTagEnablerObject();
    static void SetConsoleTagEnablerObject(std::shared_ptr<ConsoleTagEnablerObject> switches);

private:
    template <class... Objects>
    static std::string Join(std::string_view text, const Objects&... objs) {
        return (std::string(text) + ... + fmt::format(" {}", objs));
    }

    static void SubLog(Tag tag, LogType type, std::string message);
    static bool CheckIfTagIsEnabled(const Tag& tag);
};

}  // namespace Dravix::Shell
