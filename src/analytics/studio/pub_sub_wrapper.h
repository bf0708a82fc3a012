#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analytics/studio/event_record.h"
#include "engine/core/lifetime.h"
#include "engine/core/promise.h"
#include "engine/crypto/rsa_key.h"

namespace Dravix::Analytics {

/// Publishes to Google Cloud Pub/Sub as the service account of the `PubSubSettings`: it signs a JWT with the account's
/// key, exchanges that for an access token, and renews the token after 50 minutes. A publish that fails is logged
/// and lost, and the publisher is then not ready until it has a new token.
class PubSubWrapper {
public:
    /// Starts to fetch the first token, once.
    static void Init();
    /// Throws before `Init`.
    static PubSubWrapper& Instance();

    /// The build names no cloud project, so there is nowhere to publish.
    static bool IsSwitchedOff();

    /// Whether a token is held. If not, asking starts a fetch, unless one is under way or a failure is too recent.
    static bool IsReady();

    /// Both return at once. `debugLogs` names the message in the log, or is empty. A flush writes no such lines.
    static void SendEvents(const std::vector<EventRecord>& events, bool flushing, std::string debugLogs = {});
    static void SetUserProperty(const EventParameters& properties, std::string debugLogs = {});

    /// Drops the messages that wait for a token or for their turn in the HTTP queue. One that is on its way already
    /// cannot be called back.
    static void DropWaiting();

private:
    /// The seconds between a failure and the next fetch. They double with each failure, until a publish succeeds.
    static constexpr double kFirstRetryDelay = 1;
    static constexpr double kLongestRetryDelay = 60;

    Engine::Task<> Setup();
    Engine::Task<> GetAccessToken();
    /// Empty when the key file is missing.
    Engine::Task<std::string> GetJwt();
    Engine::Task<> LoadKey();

    /// Sends the bodies in their order, once a token is held.
    Engine::Task<> PreparePushMessage(std::vector<std::string> bodies, std::string topic, std::string debugLogs);
    Engine::Task<> PushMessage(std::string body, std::string url, std::string debugLogs);
    void Fail(std::string error);

    bool _isReady = false;
    bool _isInitializing = false;
    Engine::Promise<> _tokenFetched;  ///< Settles as the fetch under way ends, whatever its outcome.
    std::string _accessToken;
    std::int64_t _tokenExpiracy = 0;  ///< Of the last JWT, in seconds since 1970.
    std::optional<Engine::RsaKey> _certificate;
    std::string _unaccessiblePrivateKeyError;
    double _retryDelay = kFirstRetryDelay;
    double _nextAttemptTime = 0;                ///< In real time.
    std::set<std::string> _reportedProperties;  ///< The properties logged as left out or cut: once in each run.
    /// Of the messages that have been taken and not yet sent. Ends when they are dropped.
    Engine::LifetimeSource _waiting;
};

}  // namespace Dravix::Analytics
