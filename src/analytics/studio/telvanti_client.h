#pragma once

#include <memory>
#include <vector>

#include "analytics/analytics_provider.h"
#include "analytics/studio/event_record.h"
#include "analytics/studio/telvanti_data_stores.h"
#include "engine/core/routine.h"

namespace Dravix::Analytics {

class TelvantiSession;

/// The provider of the studio's own service. It adds the identity, the session and the play time to each event, and
/// publishes them in batches: five seconds after the first, or when the app loses focus. A subclass carries them.
class TelvantiClient : public IAnalyticsProvider {
public:
    TelvantiClient();

    void SendEvent(const std::string& key, float value, EventParameters parameters) override;
    /// Becomes the event "purchase", which comes back through the center.
    void SendTransaction(const Transaction& transaction) override;
    /// Publishes the complete set, and stores a value that changed.
    void SetUserProperty(const std::string& name, const EventValue& value) override;
    /// A refusal drops the events that wait for their batch, and stops its timer.
    void SetUserConsent(bool consent) override;

protected:
    bool Start() override;

    /// The data cache's key for this client's own record.
    virtual std::string DATASTORE() const = 0;
    /// `flushing`: the app is losing focus.
    virtual void SendFinalEvents(const std::vector<EventRecord>& events, bool flushing) = 0;
    virtual void SendAllUserProperties(const EventParameters& userProp) = 0;

    bool debugLogEvents = false;

private:
    void UpdateEventPayloadWithMandatoryParameters(EventRecord& event);
    EventParameters GenerateUserPropPayload();
    /// In whole seconds.
    int GetAndUpdateTotalPlayTime();

    Engine::Routine BatchEvents();
    void FlushBatching();
    void PublishBatch(bool flushing);
    void SaveDataStoreState() const;
    void OnAppFocusChanged(bool hasFocus);

    TelvantiSession& _session;
    std::shared_ptr<SpecificTelvantiDataStore> _dataStore = std::make_shared<SpecificTelvantiDataStore>();
    std::vector<EventRecord> _eventsList;
    /// Runs from the first event of a batch until the batch leaves or is dropped, and is then stopped, so that it
    /// never publishes a later batch early.
    Engine::RoutineHandle _batchTimer;
    double _previousSessionTime = 0;  ///< The game timer when the total play time was last brought up to date.
};

}  // namespace Dravix::Analytics
