#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/run_slots.h"

namespace Engine::Log {
namespace {

struct State {
    std::thread::id mainThread = std::this_thread::get_id();  ///< The runtime makes this state first of all.
    Event<LogLine> stream;
    std::mutex mutex;
    std::vector<LogLine> pending;
    std::atomic<bool> anyPending = false;
};

}  // namespace

void Write(LogLevel level, std::string text) {
    if (!RunSlots::Current()) {
        std::fprintf(stderr, "%s\n", text.c_str());
        return;
    }
    State& state = PerRun<State>();
    if (std::this_thread::get_id() == state.mainThread) {
        state.stream.Raise({level, std::move(text)});
        return;
    }
    const std::scoped_lock lock(state.mutex);
    state.pending.push_back({level, std::move(text)});
    state.anyPending = true;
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
    return PerRun<State>().stream;
}

void DeliverPending() {
    State& state = PerRun<State>();
    if (!state.anyPending) return;
    std::vector<LogLine> lines;
    {
        const std::scoped_lock lock(state.mutex);
        lines.swap(state.pending);
        state.anyPending = false;
    }
    for (const LogLine& line : lines) state.stream.Raise(line);
}

}  // namespace Engine::Log
