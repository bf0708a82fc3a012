#include "shell/services/requests/api_response.h"

#include <fmt/core.h>

namespace Dravix::Shell {

void APIResponse::Init(const JSONObject& json) {
    Status = static_cast<DRAVIX_STATUS>(json["status"].ToInt());
    Data = json["data"].AsObject();
    Errors.clear();
    for (const JSONNode& error : json["errors"].AsArray()) Errors.emplace_back(error.AsObject());
}

JSONObject APIResponse::ToJSON() const {
    const JSONArray errors;
    for (const DravixError& error : Errors) {
        errors.Add(JSONObject{{"code", static_cast<int>(error.Code)}, {"message", error.what()}});
    }
    return {{"data", Data}, {"status", static_cast<int>(Status)}, {"errors", errors}};
}

std::string APIResponse::ToString() const {
    std::string text = "Status : " + Engine::NameOf(Status) + "\n";
    if (Data != nullptr) text += "Data : " + Data.ToString() + "\n";
    if (Errors.empty()) return text;

    text += "Errors : [";
    for (const DravixError& error : Errors) {
        text += fmt::format("\tCode : {}\n\tMessage : {}\n", Engine::NameOf(error.Code), error.what());
    }
    return text + "]";
}

LoginResponse::LoginResponse(const APIResponse& response)
    : APIResponse(response.ToJSON()), IsNewUser(Data["new_user"].ToBool()), MergeFrom(Data["mergeFrom"].Value()) {}

}  // namespace Dravix::Shell
