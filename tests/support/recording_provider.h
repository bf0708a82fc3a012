/*
 * Stands in for an analytics service and writes down what it is sent. The provider has no state of
 * its own: its methods all go to the current run's `Record`, where a test sets how it behaves and
 * reads what came. A restart therefore begins with an empty record.
 */
#pragma once

#include <string>
#include <vector>

#include "analytics/analytics_provider.h"
#include "analytics/register_types.h"
#include "engine/core/per_run.h"
#include "engine/reflect/type_builder.h"

namespace Testing {

/// An analytics provider that keeps what the center hands it. Call `Register` in `Configure`; it then gets the
/// gameplay events, under the name "Recorder".
class RecordingProvider final : public Dravix::Analytics::IAnalyticsProvider {
public:
    struct Event {
        std::string name;
        float value = 0;
        Dravix::Analytics::EventParameters parameters;
    };

    struct Record {
        // What `IsReady` answers; a test may change it during a run.
        bool ready = true;
        bool starts = true;  ///< What its start answers.
        int readinessChecks = 0;
        std::vector<Event> events;
        std::vector<Dravix::Analytics::Transaction> transactions;
        // Holds the last value set for each name, while the consents keep every call in order.
        Dravix::Analytics::EventParameters properties;
        std::vector<bool> consents;

        std::vector<std::string> EventNames() const {
            std::vector<std::string> names;
            for (const Event& event : events) names.push_back(event.name);
            return names;
        }
    };

    // A member, because the config type is private and cannot be named from outside.
    static void Register() {
        Dravix::Analytics::RegisterSettingsTypes();
        Engine::Register<RecordingProvider, RecorderConfig>();
    }

    /// Of the current run.
    static Record& Seen() { return Engine::PerRun<Record>(); }

    std::string Name() const override { return "Recorder"; }

    bool IsReady() const override {
        // Can count from a const method, because the record lies outside the provider.
        ++Seen().readinessChecks;
        return Seen().ready;
    }

    void SendEvent(const std::string& key, float value, Dravix::Analytics::EventParameters parameters) override {
        Seen().events.push_back({key, value, std::move(parameters)});
    }

    void SendTransaction(const Dravix::Analytics::Transaction& transaction) override {
        Seen().transactions.push_back(transaction);
    }

    void SetUserProperty(const std::string& name, const Dravix::Analytics::EventValue& value) override {
        Seen().properties[name] = value;
    }

    void SetUserConsent(bool consent) override { Seen().consents.push_back(consent); }

private:
    struct RecorderConfig final : Dravix::Analytics::AnalyticsConfigTemplate {
        // The same name as `Name` gives. The flag asks for the gameplay events.
        RecorderConfig() : AnalyticsConfigTemplate("Recorder") { _useForGamePlay = true; }
    };

    bool Start() override { return Seen().starts; }
};

}  // namespace Testing
