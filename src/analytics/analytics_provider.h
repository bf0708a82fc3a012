#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/analytics_config_template.h"
#include "analytics/event_parameters.h"
#include "analytics/transaction.h"

namespace Dravix::Analytics {

/// A destination of analytics. The center makes one object of each registered subclass, starts it with the settings
/// entry of its name, and calls it only while it is ready. It lasts for the run.
class IAnalyticsProvider {
public:
    static void Describe(Engine::TypeBuilder<IAnalyticsProvider>&) {}

    template <class Subclass>
    static void Describe(Engine::TypeBuilder<Subclass>& type) {
        type.template Base<IAnalyticsProvider>();
    }

    virtual ~IAnalyticsProvider() = default;

    virtual std::string Name() const = 0;
    virtual bool IsReady() const = 0;
    /// True when the build has left it out on purpose: nothing then waits for it.
    virtual bool IsSwitchedOff() const { return false; }
    /// Whether its last `Init` started it. False before any, and after one whose settings did not let it start.
    bool HasStarted() const { return _hasStarted; }

    /// With no entry it warns, and the provider stays as it was. Throws for an entry of the wrong kind.
    void Init(std::shared_ptr<AnalyticsConfigTemplate> config);

    /// Runs the action at once when the provider is ready, else at the end of a successful `Init`.
    void RegisterInitializationCallBack(std::function<void()> action);

    virtual void SendEvent(const std::string& key, float value, EventParameters parameters) = 0;
    virtual void SendTransaction(const Transaction& transaction) = 0;
    virtual void SetUserConsent(bool /*consent*/) {}
    virtual void SetUserProperty(const std::string& /*name*/, const EventValue& /*value*/) {}
    virtual void SaveUserProperties() {}

protected:
    /// The provider's own part of `Init`. False when its settings do not let it start.
    virtual bool Start() = 0;

    /// The entry that `Init` was given. Throws when there is none, or when it is no `Config`.
    template <class Config>
    const Config& Configuration() const {
        const auto* config = dynamic_cast<const Config*>(_configuration.get());
        if (!config) ThrowWrongConfiguration();
        return *config;
    }

private:
    void WarningAboutNullConfig() const;
    void FlushInitCallBacks() const;
    [[noreturn]] void ThrowWrongConfiguration() const;

    std::shared_ptr<AnalyticsConfigTemplate> _configuration;
    std::vector<std::function<void()>> _initCallBacks;
    bool _hasStarted = false;
};

}  // namespace Dravix::Analytics
