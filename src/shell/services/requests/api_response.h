#pragma once

#include <vector>

#include "shell/core/json/json.h"
#include "shell/services/requests/dravix_error.h"

namespace Dravix::Shell {

enum class DRAVIX_STATUS { ERROR, SUCCESS };

inline Engine::EnumNames<DRAVIX_STATUS> NamesOf(DRAVIX_STATUS) {
    return {"ERROR", "SUCCESS"};
}

/// The envelope of every reply of the backend. A new one is an empty success.
class APIResponse : public JSONBasedClass {
public:
    static APIResponse SuccessResponse() { return {}; }
    static APIResponse FailResponse() { return APIResponse(JSONObject{{"status", 0}}); }

    APIResponse() = default;
    explicit APIResponse(const JSONObject& json) { APIResponse::Init(json); }

    DRAVIX_STATUS Status = DRAVIX_STATUS::SUCCESS;
    JSONObject Data;  ///< None when the reply's data is not an object.
    std::vector<DravixError> Errors;

    bool IsSuccess() const { return Status == DRAVIX_STATUS::SUCCESS; }

    void Init(const JSONObject& json) override;
    JSONObject ToJSON() const override;
    std::string ToString() const override;
};

/// The reply to a start-up or a login.
class LoginResponse final : public APIResponse {
public:
    static LoginResponse ValidResponse() { return LoginResponse(SuccessResponse()); }
    static LoginResponse InvalidResponse() { return LoginResponse(FailResponse()); }

    explicit LoginResponse(const APIResponse& response);

    bool IsNewUser;
    std::string MergeFrom;
};

}  // namespace Dravix::Shell
