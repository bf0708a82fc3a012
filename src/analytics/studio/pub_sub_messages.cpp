#include "analytics/studio/pub_sub_messages.h"

#include "analytics/studio/keys.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/rsa_key.h"
#include "engine/reflect/json_serializer.h"
#include "engine/reflect/type_builder.h"

namespace Dravix::Analytics {

using namespace Engine;

namespace {

using Message = std::map<std::string, TextPairs>;

Message MessageOf(const EventParameters& parameters, TextPairs attributes = {}) {
    for (const auto& [key, value] : parameters) attributes.emplace_back(key, ValueText(value));
    return {{"attributes", std::move(attributes)}};
}

std::string BodyOf(std::vector<Message> messages) {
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
        messages.push_back(MessageOf(parameters, {{Keys::EVENT_NAME, name}, {Keys::EVENT_VALUE, ValueText(value)}}));
    }
    return BodyOf(std::move(messages));
}

std::string PublishBody(const EventParameters& userProperties) {
    return BodyOf({MessageOf(userProperties)});
}

}  // namespace Dravix::Analytics
