/*
 * Takes a provider from its settings entry to a started state, then runs the actions that waited
 * for it. An action registered while the provider is ready runs at once and is not stored.
 */
#include "analytics/analytics_provider.h"

#include <stdexcept>

#include "shell/core/log/shell_log.h"

namespace Dravix::Analytics {

void IAnalyticsProvider::Init(std::shared_ptr<AnalyticsConfigTemplate> config) {
    if (!config) return WarningAboutNullConfig();
    // Stored before `Start`, because a subclass may read its entry there through `Configuration`,
    // which throws while none is held.
    _configuration = std::move(config);
    _hasStarted = Start();
    if (_hasStarted) FlushInitCallBacks();
}

void IAnalyticsProvider::RegisterInitializationCallBack(std::function<void()> action) {
    if (!action) return;
    IsReady() ? action() : _initCallBacks.push_back(std::move(action));
}

void IAnalyticsProvider::WarningAboutNullConfig() const {
    Shell::ShellLog::LogWarning(Shell::LogSource::Analytics,
                                "No AnalyticsConfigTemplate attached to the " + Name() + " provider.");
}

void IAnalyticsProvider::FlushInitCallBacks() const {
    // A copy, as an action may register another.
    for (const auto& action : std::vector(_initCallBacks)) action();
}

void IAnalyticsProvider::ThrowWrongConfiguration() const {
    throw std::invalid_argument("The " + Name() + " provider has no settings entry of its own kind.");
}

}  // namespace Dravix::Analytics
