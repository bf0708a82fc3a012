#pragma once

#include "analytics/studio/telvanti_client.h"

namespace Dravix::Analytics {

/// The studio's client, publishing through Google Cloud Pub/Sub.
class GoogleTelvanti final : public TelvantiClient {
public:
    std::string Name() const override { return ProvidersNaming::G_TELVANTI; }
    /// Once the publisher has tried to fetch its first token: what it is given from then on waits there, within its
    /// bound, until it can be sent.
    bool IsReady() const override;
    bool IsSwitchedOff() const override;
    /// A refusal also drops what the publisher holds and has not sent, and holds back its every request until
    /// consent is given again.
    void SetUserConsent(bool consent) override;

private:
    bool Start() override;

    std::string DATASTORE() const override { return "GoogleTelvantiDataStore"; }
    void SendFinalEvents(const std::vector<EventRecord>& events, bool flushing) override;
    void SendAllUserProperties(const EventParameters& userProp) override;
};

}  // namespace Dravix::Analytics
