#include "analytics/studio/pub_sub_wrapper.h"

#include <algorithm>
#include <future>

#include <fmt/core.h>

#include "analytics/stamps.h"
#include "analytics/studio/pub_sub_messages.h"
#include "analytics/studio/pub_sub_settings.h"
#include "engine/content/content_files.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/net/web_form.h"
#include "shell/services/web/http_client_manager.h"

namespace Dravix::Analytics {

using namespace Engine;
using Shell::HttpClientManager;

namespace {

constexpr const char* kEventsTopic = "user_event";
constexpr const char* kPropertiesTopic = "user_property";
constexpr int kJwtSeconds = 55 * 60;
constexpr int kRenewalMarginSeconds = 5 * 60;

struct State {
    std::optional<PubSubWrapper> instance;
};

/// Nothing when the file is missing. Throws when it does not open.
std::optional<RsaKey> ReadKey(const std::string& file, const std::string& password) {
    if (!ContentFiles::Find(file)) return std::nullopt;
    return RsaKey::FromPkcs12(BytesOf(ContentFiles::Read(file)), password);
}

/// The bearer was refused. Whatever the request, it may be taken with a new token.
constexpr int kUnauthorized = 401;

/// Whether a request that got this answer may be taken later. The others were refused for what they carry.
bool MayPass(int status) {
    constexpr int kRequestTimeout = 408;
    constexpr int kTooManyRequests = 429;
    return status == kRequestTimeout || status == kTooManyRequests || status / 100 == 5;
}

/// What a request carries, as the log names it.
std::string ContentsOf(const std::string& topic, std::size_t messages) {
    if (topic == kPropertiesTopic) return "the user properties";
    return fmt::format("{} event{}", messages, messages == 1 ? "" : "s");
}

/// The answer's body stays out of the error, as it may quote a secret.
void RequireSuccess(const HttpResponse& response) {
    if (response.status / 100 != 2) throw HttpError("HTTP status " + std::to_string(response.status));
}

}  // namespace

void PubSubWrapper::Init() {
    std::optional<PubSubWrapper>& instance = PerRun<State>().instance;
    if (!instance) instance.emplace().Setup();
}

PubSubWrapper& PubSubWrapper::Instance() {
    std::optional<PubSubWrapper>& instance = PerRun<State>().instance;
    if (!instance) throw std::logic_error("You must call PubSubWrapper.Init() before using its other static methods");
    return *instance;
}

bool PubSubWrapper::IsSwitchedOff() {
    return PubSubSettings::Instance().projectId.empty();
}

bool PubSubWrapper::IsTaking() {
    const std::optional<PubSubWrapper>& instance = PerRun<State>().instance;
    return instance && instance->_hasFetched;
}

bool PubSubWrapper::IsReady() {
    std::optional<PubSubWrapper>& instance = PerRun<State>().instance;
    if (!instance) return false;
    if (!instance->_isReady && Time::Real() >= instance->_nextAttemptTime) instance->Setup();
    return instance->_isReady;
}

void PubSubWrapper::SendEvents(const std::vector<EventRecord>& events, bool flushing, const std::string& debugLogs) {
    PubSubWrapper& publisher = Instance();
    if (std::vector<PublishMessages> batches = PublishBodies(events); !batches.empty()) {
        publisher.PreparePushMessage(std::move(batches), kEventsTopic, flushing ? "" : debugLogs);
    }
}

void PubSubWrapper::SetUserProperty(const EventParameters& properties, const std::string& debugLogs) {
    PubSubWrapper& publisher = Instance();
    if (std::optional<PublishMessages> message = PublishBody(properties, publisher._reportedProperties)) {
        publisher.PreparePushMessage({std::move(*message)}, kPropertiesTopic, debugLogs);
    }
}

void PubSubWrapper::SetUserConsent(bool consent) {
    std::optional<PubSubWrapper>& instance = PerRun<State>().instance;
    if (!instance) return;
    instance->_isAllowed = consent;
    if (consent) return;
    instance->_waiting.Renew();
    instance->_outbox.clear();
    instance->_outboxBytes = 0;
}

Task<> PubSubWrapper::Setup() {
    if (_isInitializing || IsSwitchedOff() || !_isAllowed) co_return;
    _isInitializing = true;
    const Promise<> fetched = _tokenFetched = {};
    try {
        // Taken before the key is read, which takes a while: a refusal meanwhile drops the request.
        co_await GetAccessToken(_waiting.Get());
        // A life shorter than the way of its answer: fetching again at once would only bring another such token.
        if (_isReady && !HasFreshToken()) Fail("GetAccessToken failed : the token ended before it came");
    } catch (const Shell::RequestDropped&) {
        // Consent was refused before the fetch could leave.
    } catch (const std::exception& error) {
        Fail(std::string("GetAccessToken failed : ") + error.what());
    }
    _isInitializing = false;
    _hasFetched = true;
    fetched.Resolve();
}

Task<> PubSubWrapper::GetAccessToken(Lifetime allowed) {
    const std::string jwt = co_await GetJwt();
    if (jwt.empty()) co_return;

    const std::int64_t asked = UnixSeconds();
    const WebForm form{{{"grant_type", "urn:ietf:params:oauth:grant-type:jwt-bearer"}, {"assertion", jwt}}};
    const HttpResponse response = co_await HttpClientManager::Instance().PostAsync(
        PubSubSettings::Instance().tokenEndpoint, form.Encode(), {}, std::move(allowed));
    RequireSuccess(response);
    const AccessTokenResponse answer = AccessTokenResponse::Read(response.body);
    _accessToken = answer.access_token;
    // The token ends with the JWT, or sooner when the answer says so, counted from the question. A token that lives
    // less than twice the margin is renewed half-way instead, or it would never be used.
    const std::int64_t end = answer.expires_in ? std::min(_tokenExpiracy, asked + *answer.expires_in) : _tokenExpiracy;
    _renewalTime = end - std::min<std::int64_t>(kRenewalMarginSeconds, (end - asked) / 2);
    _isReady = true;
}

Task<std::string> PubSubWrapper::GetJwt() {
    if (!_certificate) co_await LoadKey();
    if (!_certificate) co_return "";

    const PubSubSettings& settings = PubSubSettings::Instance();
    const std::int64_t now = UnixSeconds();
    _tokenExpiracy = now + kJwtSeconds;
    const JwtClaims claims{.iss = settings.serviceAccount,
                           .scope = settings.scope,
                           .aud = settings.tokenEndpoint,
                           .iat = now,
                           .exp = _tokenExpiracy};
    co_return SignedJwt(claims, *_certificate);
}

Task<> PubSubWrapper::LoadKey() {
    // Opening the file is slow by design, and would cost the game a frame.
    const PubSubSettings& settings = PubSubSettings::Instance();
    auto key = std::async(std::launch::async, ReadKey, settings.KeyFile(), settings.keyPassword);
    co_await Until([&key] { return key.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });

    _certificate = key.get();
    if (!_certificate) Fail("Couldn't find the private key for the Telvanti PubSubWrapper, events won't be sent.");
}

void PubSubWrapper::PreparePushMessage(std::vector<PublishMessages> batches, const std::string& topic,
                                       const std::string& debugLogs) {
    if (IsSwitchedOff() || !_isAllowed) return;
    const std::string url = PubSubSettings::Instance().PublishUrl(topic);
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const std::string part = batches.size() > 1 ? fmt::format(" (request {} of {})", i + 1, batches.size()) : "";
        _outboxBytes += batches[i].BodySize();
        std::string contents = ContentsOf(topic, batches[i].Count());
        _outbox.push_back({.number = ++_batchesMade,
                           .url = url,
                           .messages = std::move(batches[i]),
                           .contents = std::move(contents),
                           .debugLogs = debugLogs.empty() ? "" : debugLogs + part});
    }
    while (_outboxBytes > kMostWaitingBytes) {
        Log::Error(
            fmt::format("PubSubWrapper: the oldest request that waited, of {}, is dropped, as more than {} "
                        "bytes wait",
                        _outbox.front().contents, kMostWaitingBytes));
        _outboxBytes -= _outbox.front().messages.BodySize();
        _outbox.pop_front();
    }
    SendWaiting();
}

Task<> PubSubWrapper::SendWaiting() {
    if (_isSending) co_return;
    _isSending = true;
    // The client sends one request after the other, and this hands it one at a time, so that what failed leaves
    // again before what came after it.
    while (!_outbox.empty() && _isAllowed) {
        if (!HasFreshToken()) {
            co_await AwaitToken();
            continue;
        }
        Outgoing request = TakeNextRequest();
        const Lifetime taken = _waiting.Get();
        std::string failure;
        const Outcome outcome = co_await PushMessage(request, taken, failure);
        if (!taken.HasEnded()) Settle(std::move(request), outcome, failure);
    }
    _isSending = false;
}

bool PubSubWrapper::HasProof(const Waiting& batch) const {
    return batch.failures > 0 && _requestsTaken > batch.takenAtLastFailure;
}

bool PubSubWrapper::IsHeldBack(const Waiting& batch) const {
    return !HasProof(batch) && (batch.failures >= kFailuresBeforeOthers || batch.countedFailures > 0);
}

PubSubWrapper::Outgoing PubSubWrapper::TakeNextRequest() {
    // The lead: the oldest that is not held back. One against which a failure has counted lets those go first against
    // which none has, so that what is made meanwhile never waits behind its tries, which may each last the client's
    // time limit.
    const auto mayLead = [this](const Waiting& batch) { return !IsHeldBack(batch); };
    auto lead = std::ranges::find_if(
        _outbox, [&](const Waiting& batch) { return mayLead(batch) && batch.countedFailures == 0; });
    if (lead == _outbox.end()) lead = std::ranges::find_if(_outbox, mayLead);
    // When all are held back, the one that failed least leaves alone: a request of all of them would fail for ever
    // if one of them never passes, and the service's taking this one shows that the others fail on their own.
    const bool leavesAlone = lead == _outbox.end() || lead->alone;
    if (lead == _outbox.end()) lead = std::ranges::min_element(_outbox, {}, &Waiting::failures);

    // Those that join it come after it, in their order, up to the first that it would have to pass: one that may not
    // join, or that one request could not carry too. It passes only those that let later ones go first.
    std::vector<bool> leaves(_outbox.size(), false);
    const auto first = static_cast<std::size_t>(lead - _outbox.begin());
    leaves[first] = true;
    PublishMessages messages = lead->messages;
    for (std::size_t i = first + 1; !leavesAlone && i < _outbox.size(); ++i) {
        const Waiting& batch = _outbox[i];
        if (batch.url != lead->url || IsHeldBack(batch) || batch.countedFailures > 0) continue;
        if (batch.alone || !messages.CanJoin(batch.messages)) break;
        messages.Join(batch.messages);
        leaves[i] = true;
    }

    Outgoing request{.body = messages.Body()};
    std::deque<Waiting> staying;
    for (std::size_t i = 0; i < _outbox.size(); ++i) {
        Waiting& batch = _outbox[i];
        if (!leaves[i]) {
            staying.push_back(std::move(batch));
            continue;
        }
        _outboxBytes -= batch.messages.BodySize();
        if (!batch.debugLogs.empty()) {
            request.debugLogs += (request.debugLogs.empty() ? "" : ", ") + batch.debugLogs;
        }
        request.batches.push_back(std::move(batch));
    }
    _outbox = std::move(staying);
    return request;
}

void PubSubWrapper::Settle(Outgoing request, Outcome outcome, const std::string& failure) {
    switch (outcome) {
        case Outcome::Taken: ++_requestsTaken; break;
        case Outcome::Refused:
            // One refused alone is dropped. Those of a joined request are tried alone, each at its own cost.
            if (request.batches.size() == 1) break;
            for (Waiting& batch : request.batches) {
                batch.alone = true;
                Keep(std::move(batch));
            }
            break;
        case Outcome::Failed:
            for (Waiting& batch : request.batches) {
                if (Judge(batch, failure)) Keep(std::move(batch));
            }
            break;
        case Outcome::TokenRefused:
            for (Waiting& batch : request.batches) Keep(std::move(batch));
            break;
        case Outcome::Dropped: break;
    }
}

bool PubSubWrapper::Judge(Waiting& batch, const std::string& failure) const {
    if (HasProof(batch)) {
        ++batch.countedFailures;
        batch.alone = true;
    }
    ++batch.failures;
    batch.takenAtLastFailure = _requestsTaken;
    if (batch.countedFailures < kCountedFailuresToGiveUp) return true;
    Log::Error(
        fmt::format("PubSubWrapper: a request of {} is given up: it failed {} times, the last with {}, and {} of "
                    "them after the service had taken another",
                    batch.contents, batch.failures, failure, batch.countedFailures));
    return false;
}

void PubSubWrapper::Keep(Waiting batch) {
    _outboxBytes += batch.messages.BodySize();
    const auto place = std::ranges::upper_bound(_outbox, batch.number, {}, &Waiting::number);
    _outbox.insert(place, std::move(batch));
}

Task<> PubSubWrapper::AwaitToken() {
    while (!_isInitializing && Time::Real() < _nextAttemptTime) co_await RealSeconds(_nextAttemptTime - Time::Real());
    Setup();
    if (_isInitializing) co_await Promise<>(_tokenFetched);
}

Task<PubSubWrapper::Outcome> PubSubWrapper::PushMessage(const Outgoing& request, Lifetime taken, std::string& failure) {
    HttpClientManager& client = HttpClientManager::Instance();
    HttpHeaders headers = client.RequestHeaders();
    headers.emplace_back("Authorization", "Bearer " + _accessToken);
    if (!request.debugLogs.empty()) Log::Info("PubSubWrapper: Sending " + request.debugLogs);
    HttpResponse response;
    try {
        response = co_await client.PostJsonAsync(request.batches.front().url, request.body, &headers, std::move(taken));
    } catch (const Shell::RequestDropped&) {
        co_return Outcome::Dropped;
    } catch (const HttpError& error) {
        failure = error.what();
        Fail("PushMessage failed : " + failure);
        co_return Outcome::Failed;
    }
    if (response.status / 100 == 2) {
        _retryDelay = kFirstRetryDelay;
        if (!request.debugLogs.empty())
            Log::Info("PubSubWrapper: Message containing " + request.debugLogs + " was sent");
        co_return Outcome::Taken;
    }
    failure = "HTTP status " + std::to_string(response.status);
    Fail("PushMessage failed : " + failure);
    if (response.status == kUnauthorized) co_return Outcome::TokenRefused;
    co_return MayPass(response.status) ? Outcome::Failed : Outcome::Refused;
}

bool PubSubWrapper::HasFreshToken() const {
    return _isReady && UnixSeconds() < _renewalTime;
}

void PubSubWrapper::Fail(std::string error) {
    _isReady = false;
    _nextAttemptTime = Time::Real() + _retryDelay;
    _retryDelay = std::min(2 * _retryDelay, kLongestRetryDelay);
    Log::Error(std::move(error));
}

}  // namespace Dravix::Analytics
