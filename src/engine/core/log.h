#pragma once

#include <exception>
#include <string>
#include <utility>

#include "engine/core/event.h"

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

/// The engine's log. Any thread may write to it. With no runtime, lines go to the standard error stream.
namespace Log {

void Write(LogLevel level, std::string text);
void Info(std::string text);
void Warning(std::string text);
void Error(std::string text);
void Exception(const std::exception& error);

/// Every line, on the main thread: at once, or at the start of the next frame when another thread wrote it.
Event<LogLine>& Stream();

/// Runs a callback. What it throws is logged, and the caller goes on.
template <class Callback>
void Guard(Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
    } catch (const std::exception& error) {
        Exception(error);
    }
}

}  // namespace Log
}  // namespace Engine
