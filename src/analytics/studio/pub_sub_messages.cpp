#include "analytics/studio/pub_sub_messages.h"

#include <algorithm>

#include <fmt/core.h>

#include "analytics/studio/keys.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/rsa_key.h"
#include "engine/reflect/json_serializer.h"
#include "engine/reflect/type_builder.h"
#include "shell/core/json/json_node.h"
#include "shell/core/json/json_scalars.h"

namespace Dravix::Analytics {

using namespace Engine;

namespace {

// What the service takes. More is refused with the whole request that carries it. Sizes are in bytes of UTF-8, as sent.
constexpr std::size_t kMostMessages = 1000;            ///< In one request.
constexpr std::size_t kMostRequestBytes = 10'000'000;  ///< Of one request's body.
constexpr std::size_t kMostAttributes = 100;           ///< On one message.
constexpr std::size_t kLongestKey = 256;
constexpr std::size_t kLongestValue = 1024;
constexpr std::string_view kReservedKeyStart = "goog";

/// Why the service would refuse an attribute of that key. Empty when it would take it.
std::string RefusalOfKey(const std::string& key) {
    if (key.empty()) return "it has an empty key, which Pub/Sub refuses";
    if (key.size() > kLongestKey) {
        return fmt::format("the key \"{}...\" is longer than the {} bytes that Pub/Sub takes", Utf8Prefix(key, 40),
                           kLongestKey);
    }
    if (key.starts_with(kReservedKeyStart)) {
        return fmt::format("the key \"{}\" begins with \"{}\", which Pub/Sub keeps for itself", key, kReservedKeyStart);
    }
    return {};
}

/// Measured as they are sent: the body's writer puts U+FFFD, three bytes, for each byte that is no UTF-8.
std::pair<std::string, std::string> AttributeOf(std::string_view key, const EventValue& value) {
    return {ValidUtf8(key), ValidUtf8(ValueText(value))};
}

/// Cuts a value that is too long. Gives the line that says so, or an empty one. `what` names the message.
std::string KeepWithinLimit(const std::string& what, const std::string& key, std::string& value) {
    if (value.size() <= kLongestValue) return {};
    value.resize(Utf8Prefix(value, kLongestValue).size());
    return fmt::format("{}: the value of \"{}\" is cut to {} bytes, as Pub/Sub takes no more than {}", what, key,
                       value.size(), kLongestValue);
}

/// One message, as the body's writer writes it.
std::string MessageText(TextPairs attributes) {
    return JsonSerializer::Serialize(std::map<std::string, TextPairs>{{"attributes", std::move(attributes)}});
}

/// None when the service would refuse the event, which is logged.
std::optional<std::string> EventMessage(const EventRecord& event) {
    const std::string what = "The event \"" + event.name + "\"";
    TextPairs attributes{AttributeOf(Keys::EVENT_NAME, event.name), AttributeOf(Keys::EVENT_VALUE, event.value)};
    for (const auto& [key, value] : event.parameters) attributes.push_back(AttributeOf(key, value));

    std::string refusal;
    if (attributes.size() > kMostAttributes) {
        refusal = fmt::format("it has {} attributes, and Pub/Sub takes {}", attributes.size(), kMostAttributes);
    }
    for (auto attribute = attributes.begin(); refusal.empty() && attribute != attributes.end(); ++attribute) {
        refusal = RefusalOfKey(attribute->first);
    }
    if (!refusal.empty()) {
        Log::Error(what + " is not published: " + refusal);
        return std::nullopt;
    }
    for (auto& [key, value] : attributes) {
        if (std::string cut = KeepWithinLimit(what, key, value); !cut.empty()) Log::Warning(std::move(cut));
    }
    return MessageText(std::move(attributes));
}

constexpr std::string_view kBodyStart = R"({"messages":[)";
constexpr std::string_view kBodyEnd = "]}";

/// The messages in as few requests as the service takes, in their order. A message alone is far below the size of a
/// request, as its attributes are few and short.
std::vector<PublishMessages> BodiesOf(std::vector<std::string> messages) {
    std::vector<PublishMessages> requests;
    for (std::string& text : messages) {
        const PublishMessages message(std::move(text));
        if (requests.empty() || !requests.back().CanJoin(message)) {
            requests.push_back(message);
        } else {
            requests.back().Join(message);
        }
    }
    return requests;
}

}  // namespace

bool PublishMessages::CanJoin(const PublishMessages& other) const {
    return _count + other._count <= kMostMessages && BodySize() + 1 + other._texts.size() <= kMostRequestBytes;
}

void PublishMessages::Join(const PublishMessages& other) {
    if (_count > 0 && other._count > 0) _texts += ',';
    _texts += other._texts;
    _count += other._count;
}

std::string PublishMessages::Body() const {
    return std::string(kBodyStart) + _texts + std::string(kBodyEnd);
}

std::size_t PublishMessages::BodySize() const {
    return kBodyStart.size() + _texts.size() + kBodyEnd.size();
}

void JwtClaims::Describe(TypeBuilder<JwtClaims>& type) {
    type.Field("iss", &JwtClaims::iss)
        .Field("scope", &JwtClaims::scope)
        .Field("aud", &JwtClaims::aud)
        .Field("iat", &JwtClaims::iat)
        .Field("exp", &JwtClaims::exp);
}

std::string SignedJwt(const JwtClaims& claims, const RsaKey& key) {
    const std::string signedPart = ToBase64Url(BytesOf(R"({"typ":"JWT","alg":"RS256"})")) + "." +
                                   ToBase64Url(BytesOf(JsonSerializer::Serialize(claims)));
    return signedPart + "." + ToBase64Url(key.SignSha256(BytesOf(signedPart)));
}

void AccessTokenResponse::Describe(TypeBuilder<AccessTokenResponse>& type) {
    type.Field("access_token", &AccessTokenResponse::access_token);
}

AccessTokenResponse AccessTokenResponse::Read(const std::string& body) {
    auto response = JsonSerializer::Deserialize<AccessTokenResponse>(body);
    if (response.access_token.empty()) throw SerializationError("The answer holds no access token");
    // Endpoints write the life as a whole number, but some as a fraction or a text. Its form never costs the token.
    const Shell::JSONNode life = Shell::JSONNode::Parse(body)["expires_in"];
    std::optional<double> seconds;
    if (life.IsNumber()) seconds = life.ToDouble();
    if (life.IsString()) seconds = Shell::ParseJSONNumber(life.Value());
    // A life under a second, none or less, says nothing of when the token ends: the JWT's end holds then.
    if (seconds && *seconds >= 1) {
        constexpr double kLongest = 1e9;  // Far beyond the end of any JWT, which comes first.
        response.expires_in = static_cast<std::int64_t>(std::min(*seconds, kLongest));
    }
    return response;
}

std::vector<PublishMessages> PublishBodies(const std::vector<EventRecord>& events) {
    std::vector<std::string> messages;
    for (const EventRecord& event : events) {
        if (auto message = EventMessage(event)) messages.push_back(std::move(*message));
    }
    return BodiesOf(std::move(messages));
}

std::optional<PublishMessages> PublishBody(const EventParameters& userProperties, std::set<std::string>& reported) {
    constexpr const char* kWhat = "A user property";
    const auto reportOnce = [&reported](const std::string& key, LogLevel level, std::string line) {
        if (reported.insert(key).second) Log::Write(level, std::move(line));
    };
    TextPairs attributes;
    for (const auto& [name, value] : userProperties) {
        auto [key, text] = AttributeOf(name, value);
        std::string refusal = RefusalOfKey(key);
        if (refusal.empty() && attributes.size() == kMostAttributes) {
            refusal = fmt::format("the key \"{}\" finds no room in the {} attributes that Pub/Sub takes", key,
                                  kMostAttributes);
        }
        if (!refusal.empty()) {
            reportOnce(key, LogLevel::Error, fmt::format("{} is not published: {}", kWhat, refusal));
            continue;
        }
        if (std::string cut = KeepWithinLimit(kWhat, key, text); !cut.empty()) {
            reportOnce(key, LogLevel::Warning, std::move(cut));
        }
        attributes.emplace_back(std::move(key), std::move(text));
    }
    if (attributes.empty()) return std::nullopt;
    return PublishMessages(MessageText(std::move(attributes)));
}

}  // namespace Dravix::Analytics
