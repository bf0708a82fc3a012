/*
 * Sends a line through the run's event on the main thread or, when there is no run, straight to
 * standard error.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/main_thread.h"
#include "engine/core/per_run.h"
#include "engine/core/run_slots.h"

namespace Engine::Log {

void Write(LogLevel level, std::string text) {
    if (RunSlots::Current()) {
        // The action owns its copy of the text, because from another thread it runs only after
        // this call has returned.
        MainThread::Run([line = LogLine{level, std::move(text)}] { Stream().Raise(line); });
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

void Info(std::string text) {
    Write(LogLevel::Info, std::move(text));
}

void Warning(std::string text) {
    Write(LogLevel::Warning, std::move(text));
}

void Error(std::string text) {
    Write(LogLevel::Error, std::move(text));
}

void Exception(const std::exception& error) {
    Write(LogLevel::Exception, error.what());
}

Event<LogLine>& Stream() {
    return PerRun<Event<LogLine>>();
}

}  // namespace Engine::Log
