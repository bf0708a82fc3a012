#pragma once

#include <deque>
#include <stdexcept>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/core/promise.h"
#include "engine/net/http_message.h"

namespace Dravix::Shell {

/// The failure of a request that was dropped before it was sent.
class RequestDropped final : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Sends POST requests strictly one at a time, in the order in which they were asked for. Each task completes with
/// its own response, whatever the status, or fails with an `Engine::HttpError`. A request whose `until` has ended when
/// its turn comes is not sent, and fails with `RequestDropped`. For the main thread only.
class HttpClientManager {
public:
    static HttpClientManager& Instance();

    /// A new, empty collection for a caller to fill.
    Engine::HttpHeaders RequestHeaders() const { return {}; }

    /// Sends `json` as plain text, and asks for JSON in return: that wish is added to the caller's `headers`.
    Engine::Task<Engine::HttpResponse> PostJsonAsync(std::string endpoint, std::string json,
                                                     Engine::HttpHeaders* headers = nullptr,
                                                     Engine::Lifetime until = {});

    Engine::Task<Engine::HttpResponse> PostAsync(std::string endpoint, Engine::HttpBody body,
                                                 Engine::HttpHeaders headers = {}, Engine::Lifetime until = {});

    static Engine::HttpRequest CreatePostMessage(std::string endpoint, Engine::HttpHeaders headers,
                                                 Engine::HttpBody body);

    /// Works the queue off, unless an earlier call is still doing so.
    Engine::Task<> FlushRequestsQueue();

private:
    struct QueueModel {
        Engine::HttpRequest RequestMessage;
        Engine::Task<Engine::HttpResponse> Task;
        Engine::Lifetime until;
    };

    std::deque<QueueModel> _requestQueue;
    bool _processingQueue = false;
};

}  // namespace Dravix::Shell
