/*
 * Plays the token endpoint and the Pub/Sub publish endpoint on a loopback server, and checks
 * requests as strictly as the real ones. A client signs a JWT with the key from `WriteKey`, trades
 * it for a token, and publishes with that token as its bearer. The token's expiry, noted when it
 * is granted, is what later decides whether a publish is let in. Rules run on the server's threads
 * while it holds its own mutex, and take `_mutex` second, so nothing may call a locking method of
 * the server with `_mutex` held.
 */
#include "support/studio_service.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/crypto/base64.h"

namespace Testing {
namespace {

using nlohmann::json;

/// What Pub/Sub answers 400 to, with the whole request, as its published limits say.
std::optional<Reply> RefusalOfContent(const ServedRequest& request) {
    const auto refuse = [](const std::string& why) {
        const json error{{"error", {{"code", 400}, {"message", why}, {"status", "INVALID_ARGUMENT"}}}};
        return Reply{.body = error.dump(), .status = 400};
    };
    // Measured on the raw body before it is parsed: 10,000,000 bytes pass, one more does not.
    if (request.body.size() > 10'000'000) return refuse("Request payload size exceeds the limit: 10000000 bytes.");
    json body;
    try {
        body = json::parse(request.body);
    } catch (const json::exception& error) {
        return refuse(error.what());
    }
    if (!body.is_object() || !body.contains("messages") || !body["messages"].is_array()) {
        return refuse("The request holds no list of messages.");
    }
    const json& messages = body["messages"];
    if (messages.empty() || messages.size() > 1000) {
        return refuse(fmt::format("A request takes 1 to 1000 messages, not {}.", messages.size()));
    }
    for (const json& message : messages) {
        if (!message.is_object()) return refuse("A message is no object.");
        // Missing attributes count as an empty object, so a message with data alone passes, and so
        // does one with attributes alone. Attributes that are present but null are refused.
        const json attributes = message.value("attributes", json::object());
        if (!attributes.is_object() || (attributes.empty() && !message.contains("data"))) {
            return refuse("A message holds neither data nor attributes.");
        }
        if (attributes.size() > 100) return refuse(fmt::format("A message has {} attributes.", attributes.size()));
        for (const auto& [key, value] : attributes.items()) {
            // Sizes are in bytes, not characters, so a key of 200 two-byte letters is too long.
            // The messages quote at most 40 bytes of a key.
            if (key.empty() || key.size() > 256 || key.starts_with("goog")) {
                return refuse("An attribute key is empty, longer than 256 bytes, or reserved: " + key.substr(0, 40));
            }
            if (!value.is_string() || value.get_ref<const std::string&>().size() > 1024) {
                return refuse("The value of \"" + key.substr(0, 40) + "\" is no text of at most 1024 bytes.");
            }
        }
    }
    return std::nullopt;
}

Reply Unauthorized() {
    const json error{{"error",
                      {{"code", 401},
                       {"message", "Request had invalid authentication credentials."},
                       {"status", "UNAUTHENTICATED"}}}};
    return {.body = error.dump(), .status = 401};
}

// A missing field reads as empty, so the checks refuse both alike.
std::string FieldOf(const ServedRequest& request, const std::string& name) {
    const auto found = request.fields.find(name);
    return found == request.fields.end() ? std::string() : found->second;
}

}  // namespace

Engine::Bytes FromBase64Url(std::string text) {
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    // Puts back the padding that base64url leaves out: 6 characters get two "=", 7 get one. The
    // outer remainder turns 4 into 0 for a length that is already a multiple of 4.
    return Engine::FromBase64(text + std::string((4 - text.size() % 4) % 4, '='));
}

std::string TextFromBase64Url(const std::string& text) {
    const Engine::Bytes bytes = FromBase64Url(text);
    return {bytes.begin(), bytes.end()};
}

StudioService::StudioService() {
    IssueToken("secret-one");
    // The plain success that goes out when the rule below has no objection. The token path needs
    // no such reply, because its rule answers each request itself.
    server.Answer(":publish");
    server.Enforce(":publish", [this](const ServedRequest& request) {
        // Faults come first, so a scripted failure leaves the counters alone. The bearer comes
        // before the content, so a request without a valid token is not counted as a bad one.
        if (auto fault = FaultIn(request)) return fault;
        if (auto refusal = RefusalOfBearer(request)) return refusal;
        auto refusal = RefusalOfContent(request);
        if (refusal) ++_badRequests;
        return refusal;
    });
    server.Enforce(kTokenPath, [this](const ServedRequest& request) {
        if (auto fault = FaultIn(request)) return fault;
        return AnswerToToken(request);
    });
}

// The account name "robot" is the issuer that `AnswerToToken` expects, so the two must change
// together. Doubled braces are single ones in the output. Another `tokenEndpoint` sends the client
// elsewhere for its token.
void StudioService::WriteSettings(const Writer& write, const std::string& tokenEndpoint) const {
    write("resources/PubSubSettings.yaml",
          fmt::format("PubSubSettings: {{projectId: links, endpoint: '{}', tokenEndpoint: '{}', "
                      "scope: publish, serviceAccount: robot, keyPassword: {}}}",
                      server.Url(), tokenEndpoint.empty() ? server.Url(kTokenPath) : tokenEndpoint, kPassword));
}

// The settings name `kPassword`; an archive written with a different one does not open with it.
void StudioService::WriteKey(const Writer& write, const std::string& password) const {
    write("resources/PubSubGCP/links.p12", account.Pkcs12(password));
}

void StudioService::SetFaults(LoopbackServer::Rule faults) {
    const std::scoped_lock lock(_mutex);
    _faults = faults ? std::make_shared<LoopbackServer::Rule>(std::move(faults)) : nullptr;
}

std::optional<Reply> StudioService::FaultIn(const ServedRequest& request) {
    // Only the pointer is taken under the lock. The rule then runs without it, so it may itself
    // call `Expire` or `IssueToken`, and it stays alive if `SetFaults` replaces it meanwhile.
    std::shared_ptr<LoopbackServer::Rule> faults;
    {
        const std::scoped_lock lock(_mutex);
        faults = _faults;
    }
    return faults ? (*faults)(request) : std::nullopt;
}

// Sets what the next token requests get, and ends an earlier `AnswerTokenRequests`. The token is
// not accepted as a bearer until a request has actually fetched it.
void StudioService::IssueToken(const std::string& token, Reply::Manner manner, std::int64_t seconds,
                               const std::string& life) {
    const std::scoped_lock lock(_mutex);
    _issue = {.token = token, .manner = manner, .seconds = seconds, .life = life};
}

void StudioService::AnswerTokenRequests(Reply reply) {
    const std::scoped_lock lock(_mutex);
    _issue.instead = std::move(reply);
}

void StudioService::Expire(const std::string& token) {
    const std::scoped_lock lock(_mutex);
    // The lowest number marks a token that was ended early, as opposed to one that ran out.
    // Granting the same token again overwrites the mark.
    _expiries.insert_or_assign(token, std::numeric_limits<std::int64_t>::min());
}

// Throws if the body is not JSON or a message has no attributes, so it suits requests whose
// messages all carry some.
std::vector<std::map<std::string, std::string>> StudioService::MessagesOf(const ServedRequest& request) {
    std::vector<std::map<std::string, std::string>> messages;
    const json body = json::parse(request.body);
    for (const json& message : body.at("messages")) {
        messages.push_back(message.at("attributes").get<std::map<std::string, std::string>>());
    }
    return messages;
}

/// The form, and the JWT in it, as the endpoint checks them.
std::optional<Reply> StudioService::AnswerToToken(const ServedRequest& request) {
    const auto refuse = [this](const std::string& error, const std::string& description) {
        ++_badRequests;
        const json body{{"error", error}, {"error_description", description}};
        return Reply{.body = body.dump(), .status = 400};
    };
    if (request.headers.at("Content-Type") != "application/x-www-form-urlencoded") {
        return refuse("invalid_request", "The request is not a form.");
    }
    if (FieldOf(request, "grant_type") != "urn:ietf:params:oauth:grant-type:jwt-bearer") {
        return refuse("unsupported_grant_type", "Invalid grant_type: " + FieldOf(request, "grant_type"));
    }
    const std::string jwt = FieldOf(request, "assertion");
    // The dots split header, claims and signature. In "a.b.c" they are at 1 and 3, so the claims
    // are the 1 character from 2. With one dot both searches find the same place, which is
    // refused.
    const std::size_t first = jwt.find('.');
    const std::size_t second = jwt.rfind('.');
    if (first == std::string::npos || first == second) return refuse("invalid_grant", "Invalid JWT.");
    try {
        const auto header = json::parse(TextFromBase64Url(jwt.substr(0, first)));
        const auto claims = json::parse(TextFromBase64Url(jwt.substr(first + 1, second - first - 1)));
        if (header.value("alg", "") != "RS256") return refuse("invalid_grant", "Invalid JWT: alg.");
        // The signature covers the first two parts as they were sent, still encoded, with the dot
        // between them.
        if (!account.HasSigned(jwt.substr(0, second), FromBase64Url(jwt.substr(second + 1)))) {
            return refuse("invalid_grant", "Invalid JWT Signature.");
        }
        if (claims.value("iss", "") != "robot" || claims.value("aud", "") != server.Url(kTokenPath) ||
            claims.value("scope", "").empty()) {
            return refuse("invalid_grant", "Invalid JWT: iss, aud or scope.");
        }
        const std::int64_t iat = claims.at("iat").get<std::int64_t>();
        const std::int64_t exp = claims.at("exp").get<std::int64_t>();
        // A life of exactly 3600 seconds is allowed. With iat 1000 and exp 4600, the JWT passes
        // while `_now` is 4599 and is refused from 4600.
        if (exp <= iat || exp - iat > 3600 || exp <= _now) {
            return refuse("invalid_grant",
                          "Invalid JWT: Token must be a short-lived token (60 minutes) and in a reasonable timeframe.");
        }
    } catch (const json::exception& error) {
        return refuse("invalid_grant", std::string("Invalid JWT: ") + error.what());
    }

    const std::scoped_lock lock(_mutex);
    // Comes after the checks, so a malformed request is refused even when another reply has been
    // set. No token is granted here.
    if (_issue.instead) return _issue.instead;
    // The real expiry follows `seconds`, even where `life` tells the client something else.
    _expiries.insert_or_assign(_issue.token, _now + _issue.seconds);
    // The life goes in as it is written, as JSON may write a number in more than one way.
    std::string body = json{{"access_token", _issue.token}, {"token_type", "Bearer"}}.dump();
    // Goes in right after the opening brace, and the comma joins it to the fields that follow. A
    // life of 3.6e3 gives {"expires_in":3.6e3,"access_token":... with the spelling kept.
    body.insert(1, R"("expires_in":)" + (_issue.life.empty() ? std::to_string(_issue.seconds) : _issue.life) + ",");
    return Reply{.body = body, .manner = _issue.manner};
}

std::optional<Reply> StudioService::RefusalOfBearer(const ServedRequest& request) {
    const auto authorization = request.headers.find("Authorization");
    constexpr std::string_view kScheme = "Bearer ";
    // A missing or different scheme is refused without counting as a stale bearer.
    if (authorization == request.headers.end() || !authorization->second.starts_with(kScheme)) return Unauthorized();

    const std::scoped_lock lock(_mutex);
    const auto expiry = _expiries.find(authorization->second.substr(kScheme.size()));
    // The expiry itself is already too late: a token granted at 100 for 60 seconds works at 159
    // and fails at 160. One that was never granted is refused too, and counted.
    if (expiry == _expiries.end() || _now >= expiry->second) {
        // A token that was ended early could not have been known to be stale.
        if (expiry == _expiries.end() || expiry->second != std::numeric_limits<std::int64_t>::min()) ++_staleBearers;
        return Unauthorized();
    }
    return std::nullopt;
}

}  // namespace Testing
