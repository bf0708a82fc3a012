#pragma once

#include "analytics/studio/telvanti_client.h"

namespace Dravix::Analytics {

/// The studio's client, publishing through Google Cloud Pub/Sub.
class GoogleTelvanti final : public TelvantiClient {
public:
    std::string Name() const override { return ProvidersNaming::G_TELVANTI; }
    bool IsReady() const override;
    bool IsSwitchedOff() const override;
    /// A refusal also drops what the publisher holds and has not sent.
    void SetUserConsent(bool consent) override;

private:
    bool Start() override;

    std::string DATASTORE() const override { return "GoogleTelvantiDataStore"; }
    void SendFinalEvents(const std::vector<EventRecord>& events, bool flushing) override;
    void SendAllUserProperties(const EventParameters& userProp) override;
};

}  // namespace Dravix::Analytics
