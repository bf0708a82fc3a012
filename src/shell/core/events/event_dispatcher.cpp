#include "shell/core/events/event_dispatcher.h"

#include <map>
#include <vector>

#include "engine/core/per_run.h"
#include "shell/core/events/listener_ref.h"
#include "shell/core/log/shell_log.h"

namespace Dravix::Shell::EventDispatcher {
namespace {

struct Handler {
    std::weak_ptr<const IListenerRef> listener;
    std::function<void(std::any)> action;
};

struct State {
    std::map<std::string, std::vector<Handler>> handlers;
};

}  // namespace

void AddHandler(const std::string& eventName, std::weak_ptr<const IListenerRef> listener,
                std::function<void(std::any)> action) {
    Engine::PerRun<State>().handlers[eventName].push_back({std::move(listener), std::move(action)});
}

void Trigger(const std::string& eventName, const std::any& eventValue) {
    auto& handlersByName = Engine::PerRun<State>().handlers;
    const auto found = handlersByName.find(eventName);
    if (found == handlersByName.end()) {
        ShellLog::Log(
            fmt::format("Event {0} triggered but there is no body to listen... \n{0} is very sad", eventName));
        return;
    }
    // By index and on a copy of each, since a handler may change the list.
    std::vector<Handler>& handlers = found->second;
    for (std::size_t i = 0; i < handlers.size();) {
        const Handler handler = handlers[i];
        if (const auto listener = handler.listener.lock(); listener && !listener->IsDisposed()) {
            handler.action(eventValue);
            ++i;
        } else {
            handlers.erase(handlers.begin() + i);
        }
    }
}

}  // namespace Dravix::Shell::EventDispatcher
