#pragma once

#include "engine/core/promise.h"
#include "shell/core/json/json_extensions.h"
#include "shell/services/requests/api_request.h"

namespace Dravix::Shell {

/// The requests that could not be sent for want of a network, oldest first. They are stored at every change.
class RequestsPool {
public:
    static constexpr const char* CACHE_KEY = "POOLED_REQUESTS";

    RequestsPool();

    void AddRequest(const APIRequest& request);

    /// Sends them one after another, through the offline gate of new requests. A failure that a later try might mend
    /// rejects, and leaves its request first.
    /// There is one flush at a time, so that no request is sent twice.
    Engine::Promise<bool> Flush(bool isSDKInit);

private:
    Engine::Promise<bool> SendAll(bool isSDKInit);
    void Store() const;

    RecordList<APIRequest> pooledRequests;
    bool _isFlushing = false;
    Engine::Promise<bool> _flush;
};

}  // namespace Dravix::Shell
