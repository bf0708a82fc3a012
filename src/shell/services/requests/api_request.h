#pragma once

#include <string>

#include "shell/core/json/json.h"

namespace Dravix::Shell {

/// A backend request that is kept for later.
class APIRequest final : public JSONBasedClass {
public:
    APIRequest() = default;
    APIRequest(std::string route, JSONObject parameters, bool useAppSlug)
        : Route(std::move(route)), Parameters(std::move(parameters)), UseAppSlug(useAppSlug) {}

    std::string Route;
    JSONObject Parameters = nullptr;
    bool UseAppSlug = false;

    bool UseAdmin() const;

    void Init(const JSONObject& json) override;
    JSONObject ToJSON() const override;
};

}  // namespace Dravix::Shell
