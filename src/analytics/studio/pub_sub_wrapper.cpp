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
    if (std::vector<PublishRequest> requests = PublishBodies(events); !requests.empty()) {
        publisher.PreparePushMessage(std::move(requests), kEventsTopic, flushing ? "" : debugLogs);
    }
}

void PubSubWrapper::SetUserProperty(const EventParameters& properties, const std::string& debugLogs) {
    PubSubWrapper& publisher = Instance();
    if (std::string body = PublishBody(properties, publisher._reportedProperties); !body.empty()) {
        publisher.PreparePushMessage({{std::move(body), 1}}, kPropertiesTopic, debugLogs);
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

void PubSubWrapper::PreparePushMessage(std::vector<PublishRequest> requests, const std::string& topic,
                                       const std::string& debugLogs) {
    if (IsSwitchedOff()) return;
    const std::string url = PubSubSettings::Instance().PublishUrl(topic);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const std::string part = requests.size() > 1 ? fmt::format(" (request {} of {})", i + 1, requests.size()) : "";
        _outboxBytes += requests[i].body.size();
        _outbox.push_back({.number = ++_requestsMade,
                           .url = url,
                           .body = std::move(requests[i].body),
                           .contents = ContentsOf(topic, requests[i].messages),
                           .debugLogs = debugLogs.empty() ? "" : debugLogs + part});
    }
    while (_outboxBytes > kMostWaitingBytes) {
        Log::Error(
            fmt::format("PubSubWrapper: the oldest request that waited, of {}, is dropped, as more than {} "
                        "bytes wait",
                        _outbox.front().contents, kMostWaitingBytes));
        _outboxBytes -= _outbox.front().body.size();
        _outbox.pop_front();
    }
    SendWaiting();
}

Task<> PubSubWrapper::SendWaiting() {
    if (_isSending) co_return;
    _isSending = true;
    // The client sends one request after the other, and this hands it one at a time: so a request that is kept
    // leaves again before any later one, until it has failed too often. Each stands on its own: one that is refused
    // costs the others nothing.
    while (!_outbox.empty()) {
        if (!HasFreshToken()) {
            co_await AwaitToken();
            continue;
        }
        const auto place = NextToSend();
        Outgoing next = std::move(*place);
        _outbox.erase(place);
        _outboxBytes -= next.body.size();
        const Lifetime taken = _waiting.Get();
        std::string failure;
        const Outcome outcome = co_await PushMessage(next, taken, failure);
        if (!taken.HasEnded()) Settle(std::move(next), outcome, failure);
    }
    _isSending = false;
}

std::deque<PubSubWrapper::Outgoing>::iterator PubSubWrapper::NextToSend() {
    const auto failedOften = [](const Outgoing& request) { return request.failures >= kFailuresBeforeOthers; };
    if (!failedOften(_outbox.front()) || _outbox.front().onTrial) return _outbox.begin();
    if (const auto fresher = std::ranges::find_if_not(_outbox, failedOften); fresher != _outbox.end()) return fresher;
    return std::ranges::min_element(_outbox, {}, &Outgoing::failures);
}

void PubSubWrapper::Settle(Outgoing request, Outcome outcome, const std::string& failure) {
    switch (outcome) {
        case Outcome::Taken:
            // The service takes others: those that this one went past fail on their own.
            for (Outgoing& passed : _outbox) {
                if (passed.number > request.number) break;
                passed.onTrial = true;
            }
            break;
        case Outcome::Failed:
            if (request.onTrial) {
                Log::Error(
                    fmt::format("PubSubWrapper: a request of {} is given up: it failed {} times, the last "
                                "with {}, while the service took a later one",
                                request.contents, request.failures + 1, failure));
                break;
            }
            ++request.failures;
            Keep(std::move(request));
            break;
        case Outcome::TokenRefused: Keep(std::move(request)); break;
        case Outcome::Refused:
        case Outcome::Dropped: break;
    }
}

void PubSubWrapper::Keep(Outgoing request) {
    _outboxBytes += request.body.size();
    const auto place = std::ranges::upper_bound(_outbox, request.number, {}, &Outgoing::number);
    _outbox.insert(place, std::move(request));
}

Task<> PubSubWrapper::AwaitToken() {
    while (!_isInitializing && Time::Real() < _nextAttemptTime) co_await RealSeconds(_nextAttemptTime - Time::Real());
    Setup();
    if (_isInitializing) co_await Promise<>(_tokenFetched);
}

Task<PubSubWrapper::Outcome> PubSubWrapper::PushMessage(const Outgoing& message, Lifetime taken, std::string& failure) {
    HttpClientManager& client = HttpClientManager::Instance();
    HttpHeaders headers = client.RequestHeaders();
    headers.emplace_back("Authorization", "Bearer " + _accessToken);
    if (!message.debugLogs.empty()) Log::Info("PubSubWrapper: Sending " + message.debugLogs);
    HttpResponse response;
    try {
        response = co_await client.PostJsonAsync(message.url, message.body, &headers, std::move(taken));
    } catch (const Shell::RequestDropped&) {
        co_return Outcome::Dropped;
    } catch (const HttpError& error) {
        failure = error.what();
        Fail("PushMessage failed : " + failure);
        co_return Outcome::Failed;
    }
    if (response.status / 100 == 2) {
        _retryDelay = kFirstRetryDelay;
        if (!message.debugLogs.empty())
            Log::Info("PubSubWrapper: Message containing " + message.debugLogs + " was sent");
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
