#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analytics/studio/event_record.h"
#include "engine/reflect/describe.h"

namespace Engine {
class RsaKey;
}

/// The texts that the publisher exchanges with the token endpoint and with Pub/Sub.
namespace Dravix::Analytics {

/// What a JWT asserts. The times are in seconds since 1970.
struct JwtClaims {
    static void Describe(Engine::TypeBuilder<JwtClaims>& type);

    std::string iss;
    std::string scope;
    std::string aud;
    std::int64_t iat = 0;
    std::int64_t exp = 0;
};

/// RS256, in the compact form.
std::string SignedJwt(const JwtClaims& claims, const Engine::RsaKey& key);

/// The answer of the token endpoint.
struct AccessTokenResponse {
    static void Describe(Engine::TypeBuilder<AccessTokenResponse>& type);

    /// Throws unless the body holds a token. Its life is read from any number, or a text that holds one.
    static AccessTokenResponse Read(const std::string& body);

    std::string access_token;
    /// The whole seconds for which the token serves, at least 1. None when the answer does not say, or gives less
    /// than a second, which is no life.
    std::optional<std::int64_t> expires_in;
};

/// Messages that leave in one publish request, never more than Pub/Sub takes in one.
class PublishMessages {
public:
    PublishMessages() = default;
    /// One message, as the body's writer writes it.
    explicit PublishMessages(std::string message) : _texts(std::move(message)), _count(1) {}

    /// Whether one request can carry these and `other` together.
    bool CanJoin(const PublishMessages& other) const;
    /// `other` after these.
    void Join(const PublishMessages& other);

    std::size_t Count() const { return _count; }
    /// {"messages":[...]}
    std::string Body() const;
    std::size_t BodySize() const;

private:
    std::string _texts;  ///< The messages, separated by commas.
    std::size_t _count = 0;
};

/// One message for each event, each with its attributes as texts, in as many requests as Pub/Sub needs to take them
/// all, in their order. An event that the service would refuse is left out, and logged. With none left, there is no
/// request.
std::vector<PublishMessages> PublishBodies(const std::vector<EventRecord>& events);

/// All the properties in one message, as far as the service takes them: a property whose key it would refuse is left
/// out, and so are those after the first hundred attributes. That is logged once for each key in `reported`, which
/// grows. No message when no property is left.
std::optional<PublishMessages> PublishBody(const EventParameters& userProperties, std::set<std::string>& reported);

}  // namespace Dravix::Analytics
