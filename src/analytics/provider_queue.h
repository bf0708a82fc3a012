#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "analytics/analytics_provider.h"
#include "engine/core/promise.h"

namespace Dravix::Analytics {

/// A provider, and the calls that wait in order until it is ready. One poll serves them all, so that waiting costs
/// the same however long the device stays offline. Once a call has had to wait, it must last for the run.
///
/// Calls come only once the center has started its providers, and only a provider that has started is waited for.
/// One that has not (its settings did not let it start, or it has no entry) never will in this run: unless it is
/// ready without a start, what it is given is dropped.
class ProviderQueue {
public:
    using Call = std::function<void(IAnalyticsProvider&)>;

    explicit ProviderQueue(std::shared_ptr<IAnalyticsProvider> provider) : _provider(std::move(provider)) {}

    IAnalyticsProvider& Provider() const { return *_provider; }

    /// If the provider is ready, the call and all before it have run on return.
    void Push(Call call);
    void Clear() { _waiting.clear(); }

private:
    void DeliverWhileReady();
    Engine::Task<> Poll();

    std::shared_ptr<IAnalyticsProvider> _provider;
    std::deque<Call> _waiting;
    bool _isPolling = false;
};

}  // namespace Dravix::Analytics
