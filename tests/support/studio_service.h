#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/bytes.h"
#include "support/loopback_server.h"
#include "support/self_signed.h"

namespace Testing {

Engine::Bytes FromBase64Url(std::string text);
std::string TextFromBase64Url(const std::string& text);

/// The token endpoint and the Pub/Sub of the studio's analytics, on this machine, as strict as the real ones.
/// - The endpoint answers 400 to anything but a JWT-bearer grant whose JWT the service account signed, for this
///   endpoint, with a scope and for at most an hour that has not ended by its clock. Otherwise it answers with the
///   token of `IssueToken` and its lifetime in "expires_in", or with what `AnswerTokenRequests` says.
/// - Pub/Sub answers 401 to a publish that bears no token that the endpoint gave, or one that has expired, and 400 to
///   a request beyond its published limits. Otherwise it answers as its `LoopbackServer::Answer` says.
class StudioService {
public:
    static constexpr const char* kTokenPath = "/oauth2/v4/token";
    static constexpr const char* kEventsPath = "/v1/projects/links/topics/user_event:publish";
    static constexpr const char* kPropertiesPath = "/v1/projects/links/topics/user_property:publish";
    static constexpr const char* kPassword = "opensesame";
    static constexpr std::int64_t kTokenSeconds = 3600;

    StudioService();

    using Writer = std::function<void(std::string_view path, std::string_view text)>;

    /// Points a run at the service: the publisher's settings, with its own token endpoint unless one is named.
    void WriteSettings(const Writer& write, const std::string& tokenEndpoint = {}) const;
    /// The service account's key file, under that password.
    void WriteKey(const Writer& write, const std::string& password = kPassword) const;

    /// The endpoint gives this token from now on, good for `seconds` from the moment it is given. A `Held` answer
    /// goes out at `LoopbackServer::Release`. The answer's "expires_in" is `seconds`, or the JSON of `life`.
    void IssueToken(const std::string& token, Reply::Manner manner = Reply::Manner::Whole,
                    std::int64_t seconds = kTokenSeconds, const std::string& life = {});
    /// The endpoint answers this to a grant that it would take, until the next `IssueToken`.
    void AnswerTokenRequests(Reply reply);
    /// Ends the token at once, as a service may before its time.
    void Expire(const std::string& token);

    /// The service's clock, in seconds since 1970. Tokens expire by it. It stands still until it is set.
    void SetTime(std::int64_t unixSeconds) { _now = unixSeconds; }

    /// Is asked first about every request to either, and answers in the service's place, or lets the service
    /// judge. It runs on the server's thread, and may call the service.
    void SetFaults(LoopbackServer::Rule faults);

    /// The publishes that bore a token that had expired by the clock, or that the endpoint never gave: a publisher
    /// that counts time as the service does knows that they will be refused.
    int PublishesWithAStaleToken() const { return _staleBearers; }
    /// The requests that the service itself answered 400, as the real one would.
    int BadRequests() const { return _badRequests; }

    /// The messages' attributes of a publish request.
    static std::vector<std::map<std::string, std::string>> MessagesOf(const ServedRequest& request);

    LoopbackServer server;
    const SelfSigned account{"robot", SelfSigned::Kind::Rsa};

private:
    std::optional<Reply> FaultIn(const ServedRequest& request);
    std::optional<Reply> AnswerToToken(const ServedRequest& request);
    std::optional<Reply> RefusalOfBearer(const ServedRequest& request);

    struct Issue {
        std::string token;
        Reply::Manner manner = Reply::Manner::Whole;
        std::int64_t seconds = kTokenSeconds;
        std::string life;              ///< The JSON of "expires_in", or empty.
        std::optional<Reply> instead;  ///< Answered in place of a token.
    };

    mutable std::mutex _mutex;  ///< Guards what follows: the server's thread reads what the test writes.
    Issue _issue;
    std::map<std::string, std::int64_t> _expiries;  ///< Of the tokens given, by the service's clock.

    std::shared_ptr<LoopbackServer::Rule> _faults;

    std::atomic<std::int64_t> _now = 0;
    std::atomic<int> _staleBearers = 0;
    std::atomic<int> _badRequests = 0;
};

}  // namespace Testing
