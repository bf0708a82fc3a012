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
/// order, within one bound, and leaves one request after the other, each once a fresh token is held. What waits for
/// one topic leaves joined, in as few requests as Pub/Sub takes, oldest first; a batch made while nothing waits leaves
/// at once. A failure makes the publisher not ready until it has a new token.
///
/// How a failure is judged, batch by batch, as a joined request carries several:
/// - One that the service refuses for what it carries is logged, and the request is taken apart: each of its batches
///   goes again on its own, and one refused alone is dropped.
/// - One for a reason that may pass (no answer, 408, 429, 5xx) sends the request again, before any later one. A
///   refused token (401) is no failure of the request's.
/// - Such a failure counts against a batch only when the service took another request since the batch's previous
///   failure: one that nothing taken parts from the one before is as well explained by an outage, however long. A
///   batch against which one has counted leaves on its own from then on, and is given up, with a line, at its
///   `kCountedFailuresToGiveUp`th. By chance alone that takes some nine failures in a row, as none counts while the
///   batch leads: at one publish in two failing at random, it befalls about one batch in a thousand, and at one in
///   three, about one in twenty thousand.
/// - A batch that has failed three times in a row, with nothing taken since, lets later ones go first, and so does
///   one against which a failure counted. Once the service takes one of them, each that it went past goes again,
///   but one against which a failure counted still lets those go first against which none has: what is made
///   meanwhile never waits behind its tries, each of which may last the client's time limit. When every batch
///   waits so, the one that failed least leaves alone: a request of all of them would fail for ever if one of them
///   never passes, and the service's taking it shows that the others fail on their own.
/// - A request passes none that waits for its topic, but those that let later ones go first.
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
    /// After a refusal of consent, what they are given is dropped.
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
    static constexpr int kFailuresBeforeOthers = 3;
    static constexpr int kCountedFailuresToGiveUp = 6;

    /// A batch that waits: all the messages of one call, or a part of them, when one request cannot carry them all.
    struct Waiting {
        std::uint64_t number = 0;  ///< In the order of asking: the outbox is sorted by it.
        std::string url;
        PublishMessages messages;
        std::string contents;                  ///< What it carries, for the log: "3 events".
        std::string debugLogs;                 ///< Empty: it writes no log lines.
        int failures = 0;                      ///< For reasons that may pass.
        int countedFailures = 0;               ///< Of those, the ones that came after the service took another.
        std::uint64_t takenAtLastFailure = 0;  ///< `_requestsTaken` when it last failed.
        bool alone = false;                    ///< Taken apart from a joined request: it leaves on its own.
    };

    /// One request, as it is sent.
    struct Outgoing {
        std::vector<Waiting> batches;  ///< In their order.
        std::string body;
        std::string debugLogs;
    };

    /// What became of a request that was sent.
    enum class Outcome {
        Taken,
        Refused,       ///< For what it carries.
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

    /// Adds the batches to what waits, in their order, and has them sent.
    void PreparePushMessage(std::vector<PublishMessages> batches, const std::string& topic,
                            const std::string& debugLogs);
    /// Sends what waits until nothing does. Only one runs at a time.
    Engine::Task<> SendWaiting();
    /// Once the back-off allows, fetches a token, or waits for the fetch under way.
    Engine::Task<> AwaitToken();
    /// `failure` is set to why it failed, if it did.
    Engine::Task<Outcome> PushMessage(const Outgoing& request, Engine::Lifetime taken, std::string& failure);
    /// Takes out of the outbox what leaves next: the oldest batch that is not held back, of those against which no
    /// failure has counted while there are any, with the later ones of its topic that may join it, up to the first
    /// that it would pass and may not, or that one request could not carry too. When all are held back, the oldest
    /// of those that failed least, alone.
    Outgoing TakeNextRequest();
    /// The service took another since its last failure.
    bool HasProof(const Waiting& batch) const;
    /// It lets later ones go first.
    bool IsHeldBack(const Waiting& batch) const;
    /// Keeps, takes apart or gives up the batches of a request that came back.
    void Settle(Outgoing request, Outcome outcome, const std::string& failure);
    /// Judges a failure that may pass. Gives whether the batch is kept.
    bool Judge(Waiting& batch, const std::string& failure) const;
    /// Puts a batch back in its place among those that wait.
    void Keep(Waiting batch);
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

    std::deque<Waiting> _outbox;   ///< What waits.
    std::size_t _outboxBytes = 0;  ///< Of the bodies that the batches in the outbox would have alone.
    std::uint64_t _batchesMade = 0;
    std::uint64_t _requestsTaken = 0;
    bool _isSending = false;
    /// Of what waits, of the request on its way and of a token fetch. Ends when they are dropped.
    Engine::LifetimeSource _waiting;
};

}  // namespace Dravix::Analytics
