#pragma once

#include <string>

#include "engine/core/promise.h"
#include "platform/analytics/facebook_sdk.h"
#include "shell/core/json/json.h"

namespace Dravix::Analytics {

/// One GET request to Facebook's Graph API. Once started, it goes on without this object.
class FBDelegate {
public:
    /// `route` is the path with its query.
    explicit FBDelegate(std::string route, Platform::FacebookSdk::GraphParameters parameters = {})
        : _route(std::move(route)), _parameters(std::move(parameters)) {}

    /// Sends it in the next update.
    void StartCall() const;

    Engine::Promise<Shell::JSONObject> ResultPromise() const { return _resultPromise; }

private:
    void Deleg(const Platform::FacebookSdk::GraphResult& result) const;

    std::string _route;
    Platform::FacebookSdk::GraphParameters _parameters;
    Engine::Promise<Shell::JSONObject> _resultPromise;
};

}  // namespace Dravix::Analytics
