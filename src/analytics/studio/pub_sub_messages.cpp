#include "analytics/studio/pub_sub_messages.h"

#include <fmt/core.h>

#include "analytics/studio/keys.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/rsa_key.h"
#include "engine/reflect/json_serializer.h"
#include "engine/reflect/type_builder.h"

namespace Dravix::Analytics {

using namespace Engine;

namespace {

using Message = std::map<std::string, TextPairs>;

/// What the service takes in one message, in bytes of UTF-8.
constexpr std::size_t kMostAttributes = 100;
constexpr std::size_t kLongestKey = 256;
constexpr std::size_t kLongestValue = 1024;

/// Why the service would refuse the message, and with it the whole request. Empty when it would take it.
std::string RefusalOf(const TextPairs& attributes) {
    if (attributes.size() > kMostAttributes) {
        return fmt::format("it has {} attributes, and Pub/Sub takes {}", attributes.size(), kMostAttributes);
    }
    for (const auto& [key, value] : attributes) {
        if (key.size() <= kLongestKey) continue;
        return fmt::format("the key \"{}...\" is longer than the {} bytes that Pub/Sub takes", Utf8Prefix(key, 40),
                           kLongestKey);
    }
    return {};
}

/// None when the service would refuse the message, which is logged. A value that is too long is cut. `what` names the
/// message in the log.
std::optional<Message> MessageOf(const std::string& what, const EventParameters& parameters,
                                 TextPairs attributes = {}) {
    for (const auto& [key, value] : parameters) attributes.emplace_back(key, ValueText(value));
    // Measured as they are sent: the body's writer puts U+FFFD, three bytes, for each byte that is no UTF-8.
    for (auto& [key, value] : attributes) {
        key = ValidUtf8(key);
        value = ValidUtf8(value);
    }
    if (const std::string refusal = RefusalOf(attributes); !refusal.empty()) {
        Log::Error(what + " is not published: " + refusal);
        return std::nullopt;
    }
    for (auto& [key, value] : attributes) {
        if (value.size() <= kLongestValue) continue;
        value.resize(Utf8Prefix(value, kLongestValue).size());
        Log::Warning(fmt::format("{}: the value of \"{}\" is cut to {} bytes, as Pub/Sub takes no more than {}", what,
                                 key, value.size(), kLongestValue));
    }
    return Message{{"attributes", std::move(attributes)}};
}

/// Empty when there is no message to send.
std::string BodyOf(std::vector<Message> messages) {
    if (messages.empty()) return {};
    return JsonSerializer::Serialize(std::map<std::string, std::vector<Message>>{{"messages", std::move(messages)}});
}

}  // namespace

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
    return response;
}

std::string PublishBody(const std::vector<EventRecord>& events) {
    std::vector<Message> messages;
    for (const auto& [name, value, parameters] : events) {
        auto message = MessageOf("The event \"" + name + "\"", parameters,
                                 {{Keys::EVENT_NAME, name}, {Keys::EVENT_VALUE, ValueText(value)}});
        if (message) messages.push_back(std::move(*message));
    }
    return BodyOf(std::move(messages));
}

std::string PublishBody(const EventParameters& userProperties) {
    auto message = MessageOf("The set of user properties", userProperties);
    return message ? BodyOf({std::move(*message)}) : "";
}

}  // namespace Dravix::Analytics
