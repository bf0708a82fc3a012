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

bool PubSubWrapper::IsReady() {
    std::optional<PubSubWrapper>& instance = PerRun<State>().instance;
    if (!instance) return false;
    if (!instance->_isReady && Time::Real() >= instance->_nextAttemptTime) instance->Setup();
    return instance->_isReady;
}

void PubSubWrapper::SendEvents(const std::vector<EventRecord>& events, bool flushing, std::string debugLogs) {
    PubSubWrapper& publisher = Instance();
    if (std::vector<std::string> bodies = PublishBodies(events); !bodies.empty()) {
        publisher.PreparePushMessage(std::move(bodies), "user_event", flushing ? "" : std::move(debugLogs));
    }
}

void PubSubWrapper::SetUserProperty(const EventParameters& properties, std::string debugLogs) {
    PubSubWrapper& publisher = Instance();
    if (std::string body = PublishBody(properties, publisher._reportedProperties); !body.empty()) {
        publisher.PreparePushMessage({std::move(body)}, "user_property", std::move(debugLogs));
    }
}

void PubSubWrapper::DropWaiting() {
    if (std::optional<PubSubWrapper>& instance = PerRun<State>().instance) instance->_waiting.Renew();
}

Task<> PubSubWrapper::Setup() {
    if (_isInitializing || IsSwitchedOff()) co_return;
    _isInitializing = true;
    const Promise<> fetched = _tokenFetched = {};
    try {
        co_await GetAccessToken();
    } catch (const std::exception& error) {
        Fail(std::string("GetAccessToken failed : ") + error.what());
    }
    _isInitializing = false;
    fetched.Resolve();
}

Task<> PubSubWrapper::GetAccessToken() {
    const std::string jwt = co_await GetJwt();
    if (jwt.empty()) co_return;

    const WebForm form{{{"grant_type", "urn:ietf:params:oauth:grant-type:jwt-bearer"}, {"assertion", jwt}}};
    const HttpResponse response =
        co_await HttpClientManager::Instance().PostAsync(PubSubSettings::Instance().tokenEndpoint, form.Encode());
    RequireSuccess(response);
    _accessToken = AccessTokenResponse::Read(response.body).access_token;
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

    _unaccessiblePrivateKeyError.clear();
    _certificate = key.get();
    if (_certificate) co_return;
    _unaccessiblePrivateKeyError =
        "Couldn't find the private key for the Telvanti PubSubWrapper, events won't be sent.";
    Fail(_unaccessiblePrivateKeyError);
}

Task<> PubSubWrapper::PreparePushMessage(std::vector<std::string> bodies, std::string topic, std::string debugLogs) {
    if (IsSwitchedOff()) co_return;
    const Lifetime taken = _waiting.Get();
    if (!_unaccessiblePrivateKeyError.empty()) {
        Log::Error(std::exchange(_unaccessiblePrivateKeyError, {}));
        co_return;
    }
    if (UnixSeconds() + kRenewalMarginSeconds >= _tokenExpiracy) Setup();
    // Also when an earlier message has started the renewal: after a long absence the old token is of no use. The
    // messages that wait go on as the answer comes, in their order, before any that is published after it.
    if (_isInitializing) co_await Promise<>(_tokenFetched);
    if (taken.HasEnded()) co_return;
    // The client sends one request after the other, so these leave in their order. Each stands on its own: one that
    // fails costs the others nothing.
    const std::string url = PubSubSettings::Instance().PublishUrl(topic);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const std::string part = bodies.size() > 1 ? fmt::format(" (request {} of {})", i + 1, bodies.size()) : "";
        PushMessage(std::move(bodies[i]), url, debugLogs.empty() ? "" : debugLogs + part);
    }
}

Task<> PubSubWrapper::PushMessage(std::string body, std::string url, std::string debugLogs) {
    HttpClientManager& client = HttpClientManager::Instance();
    HttpHeaders headers = client.RequestHeaders();
    headers.emplace_back("Authorization", "Bearer " + _accessToken);
    if (!debugLogs.empty()) Log::Info("PubSubWrapper: Sending " + debugLogs);
    try {
        RequireSuccess(co_await client.PostJsonAsync(std::move(url), std::move(body), &headers, _waiting.Get()));
    } catch (const Shell::RequestDropped&) {
        co_return;
    } catch (const HttpError& error) {
        Fail(std::string("PushMessage failed : ") + error.what());
        co_return;
    }
    _retryDelay = kFirstRetryDelay;
    if (!debugLogs.empty()) Log::Info("PubSubWrapper: Message containing " + debugLogs + " was sent");
}

void PubSubWrapper::Fail(std::string error) {
    _isReady = false;
    _nextAttemptTime = Time::Real() + _retryDelay;
    _retryDelay = std::min(2 * _retryDelay, kLongestRetryDelay);
    Log::Error(std::move(error));
}

}  // namespace Dravix::Analytics
