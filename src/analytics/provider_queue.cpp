#include "analytics/provider_queue.h"

#include "engine/core/routine.h"

namespace Dravix::Analytics {
namespace {

constexpr double kPollSeconds = 0.05;

}  // namespace

void ProviderQueue::Push(Call call) {
    if (_provider->IsSwitchedOff() || (!_provider->HasStarted() && !_provider->IsReady())) return;
    _waiting.push_back(std::move(call));
    DeliverWhileReady();
    if (!_waiting.empty() && !_isPolling) Poll();
}

void ProviderQueue::DeliverWhileReady() {
    while (!_waiting.empty() && _provider->IsReady()) {
        const Call call = std::move(_waiting.front());
        _waiting.pop_front();
        try {
            call(*_provider);
        } catch (const std::exception&) {
            // A vendor's failure costs that one call. The sender and the other providers never notice it.
        }
    }
}

Engine::Task<> ProviderQueue::Poll() {
    _isPolling = true;
    while (!_waiting.empty()) {
        co_await Engine::RealSeconds(kPollSeconds);
        DeliverWhileReady();
    }
    _isPolling = false;
}

}  // namespace Dravix::Analytics
