#pragma once

#include <optional>
#include <string>

#include "shell/core/json/json.h"
#include "shell/services/cloud/environment.h"

namespace Dravix::Shell {

/// An administrator's login. It lives in memory only: nothing stores its token.
class MemberSession final : public JSONBasedClass {
public:
    static constexpr const char* CACHE_KEY = "MEMBER_SESSION";

    /// A closed session.
    explicit MemberSession(ENVIRONMENT environment = ENVIRONMENT::PRODUCTION);

    std::optional<std::string> Token;
    std::string DeviceId;  ///< Unless the backend gives one, "ADMIN_" and the device's unique identifier.
    ENVIRONMENT Environment;

    bool IsOpen() const { return Token.has_value(); }
    void Open(const JSONObject& json) { Init(json); }
    void Close() { Token.reset(); }
    /// Writes nothing, so that the token never reaches the disk.
    void Save() const {}

    void Init(const JSONObject& json) override;
    JSONObject ToJSON() const override { return {{"token", Token}, {"deviceId", DeviceId}}; }
};

}  // namespace Dravix::Shell
