#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analytics/studio/event_record.h"
#include "analytics/studio/pub_sub_messages.h"
#include "engine/core/lifetime.h"
#include "engine/core/promise.h"
#include "engine/crypto/rsa_key.h"

namespace Dravix::Analytics {

/// Publishes to Google Cloud Pub/Sub as the service account of the `PubSubSettings`: it signs a JWT with the account's
/// key, exchanges that for an access token, and renews the token before its end. What it is asked to publish waits in
/// order, within one bound, and leaves one request after the other, each once a fresh token is held. A request that
/// fails for a reason that may pass is sent again, as it was, after the back-off and before any later one, until it
/// seems to fail on its own; one that the service refuses for its content is logged and dropped. A failure makes the
/// publisher not ready until it has a new token.
class PubSubWrapper {
public:
    /// What may wait to be sent besides the request on its way, in bytes of request bodies: more than the largest
    /// request that Pub/Sub takes, and hours of play, as an hour of the quickest, a level won every six seconds, makes
    /// about 4 MB of events. Past this, the oldest requests are dropped.
    static constexpr std::size_t kMostWaitingBytes = 16'000'000;

    /// Starts to fetch the first token, once.
    static void Init();
    /// Throws before `Init`.
    static PubSubWrapper& Instance();

    /// The build names no cloud project, so there is nowhere to publish.
    static bool IsSwitchedOff();
    /// Once the first token fetch has ended, whatever its outcome, what it is asked to publish waits here, within
    /// the bound, until it can leave. Until then the caller keeps it, so that the studio's client builds the run's
    /// first set of user properties once the fetch is over, by when the device has told its advertising id.
    static bool IsTaking();

    /// Whether a token is held. If not, asking starts a fetch, unless one is under way, a failure is too recent or
    /// consent is refused.
    static bool IsReady();

    /// Both return at once. `debugLogs` names the message in the log, or is empty. A flush writes no such lines.
    static void SendEvents(const std::vector<EventRecord>& events, bool flushing, const std::string& debugLogs = {});
    static void SetUserProperty(const EventParameters& properties, const std::string& debugLogs = {});

    /// A refusal drops all that waits to be sent, also what failed and was kept, and from then on no request leaves,
    /// neither a publish nor a token fetch, until consent is given again. A request that is on its way already
    /// cannot be called back, and is not sent again.
    static void SetUserConsent(bool consent);

private:
    /// The seconds between a failure and the next fetch. They double with each failure, until a publish succeeds.
    static constexpr double kFirstRetryDelay = 1;
    static constexpr double kLongestRetryDelay = 60;
    /// A request that has failed this many times in a row lets a later one go first. Once the service takes a later
    /// one, each that it went past is tried once more, and given up if it fails again: it fails on its own. As long
    /// as none is taken, the service is down, and nothing is judged.
    static constexpr int kFailuresBeforeOthers = 3;

    /// One request, as it is sent and sent again.
    struct Outgoing {
        std::uint64_t number = 0;  ///< In the order of asking: the outbox is sorted by it.
        std::string url;
        std::string body;
        std::string contents;   ///< What it carries, for the log: "3 events".
        std::string debugLogs;  ///< Empty: it writes no log lines.
        int failures = 0;       ///< In a row, for reasons that may pass. A refused token is not the request's.
        bool onTrial = false;   ///< A later request was taken after those failures: one more, and it is given up.
    };

    /// What became of a request that was sent.
    enum class Outcome {
        Taken,
        Refused,       ///< For what it carries. It is dropped.
        Failed,        ///< For a reason that may pass.
        TokenRefused,  ///< The bearer was refused, whatever the request.
        Dropped,       ///< Before it left.
    };

    Engine::Task<> Setup();
    /// The request is dropped when `allowed` has ended by the time it would leave.
    Engine::Task<> GetAccessToken(Engine::Lifetime allowed);
    /// Empty when the key file is missing.
    Engine::Task<std::string> GetJwt();
    Engine::Task<> LoadKey();

    /// Adds the bodies to what waits, in their order, and has them sent.
    void PreparePushMessage(std::vector<PublishRequest> requests, const std::string& topic,
                            const std::string& debugLogs);
    /// Sends what waits until nothing does. Only one runs at a time.
    Engine::Task<> SendWaiting();
    /// Once the back-off allows, fetches a token, or waits for the fetch under way.
    Engine::Task<> AwaitToken();
    /// `failure` is set to why it failed, if it did.
    Engine::Task<Outcome> PushMessage(const Outgoing& message, Engine::Lifetime taken, std::string& failure);
    /// The head, unless it has failed too often and is not on trial: then the oldest that has failed fewer times,
    /// or, when none has, the oldest of those that failed least, so that an outage wears all of them alike.
    std::deque<Outgoing>::iterator NextToSend();
    /// Keeps, drops or gives up a request that came back, and tells those that wait what its outcome shows.
    void Settle(Outgoing request, Outcome outcome, const std::string& failure);
    /// Puts a request back in its place among those that wait.
    void Keep(Outgoing request);
    /// A token is held, and it is not yet time to renew it.
    bool HasFreshToken() const;
    void Fail(std::string error);

    bool _isReady = false;
    bool _isInitializing = false;
    bool _isAllowed = true;           ///< Consent has not been refused since it was last given.
    bool _hasFetched = false;         ///< The first token fetch has ended.
    Engine::Promise<> _tokenFetched;  ///< Settles as the fetch under way ends, whatever its outcome.
    std::string _accessToken;
    std::int64_t _tokenExpiracy = 0;  ///< Of the last JWT, in seconds since 1970.
    std::int64_t _renewalTime = 0;    ///< Of the token held, in seconds since 1970.
    std::optional<Engine::RsaKey> _certificate;
    double _retryDelay = kFirstRetryDelay;
    double _nextAttemptTime = 0;                ///< In real time.
    std::set<std::string> _reportedProperties;  ///< The properties logged as left out or cut: once in each run.

    std::deque<Outgoing> _outbox;  ///< What waits, in the order in which it is sent.
    std::size_t _outboxBytes = 0;  ///< Of the bodies in the outbox.
    std::uint64_t _requestsMade = 0;
    bool _isSending = false;
    /// Of what waits, of the request on its way and of a token fetch. Ends when they are dropped.
    Engine::LifetimeSource _waiting;
};

}  // namespace Dravix::Analytics
