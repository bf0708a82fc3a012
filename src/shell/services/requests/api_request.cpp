#include "shell/services/requests/api_request.h"

namespace Dravix::Shell {

bool APIRequest::UseAdmin() const {
    return Route.find("admin") != std::string::npos || Route.find("master") != std::string::npos;
}

void APIRequest::Init(const JSONObject& json) {
    if (json == nullptr) return;
    Route = json["route"].Value();
    Parameters = json["parameters"].AsObject();
    UseAppSlug = json["useAppSlug"].ToBool();
}

JSONObject APIRequest::ToJSON() const {
    return {{"route", Route}, {"parameters", Parameters}, {"useAppSlug", UseAppSlug}};
}

}  // namespace Dravix::Shell
