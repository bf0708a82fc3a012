/*
 * Turns each POST into a queue entry that holds the message, the task given to the caller and a
 * lifetime. Adding an entry starts the loop that works the queue off, which settles one entry's
 * task before it takes the next. `_processingQueue` keeps a second loop from starting while one
 * waits for a response.
 */
#include "shell/services/web/http_client_manager.h"

#include "engine/core/per_run.h"
#include "engine/net/http.h"

namespace Dravix::Shell {

using namespace Engine;

HttpClientManager& HttpClientManager::Instance() {
    return PerRun<HttpClientManager>();
}

Task<HttpResponse> HttpClientManager::PostJsonAsync(std::string endpoint, std::string json, HttpHeaders* headers,
                                                    Lifetime until) {
    HttpHeaders ownHeaders;
    HttpHeaders& usedHeaders = headers ? *headers : ownHeaders;
    usedHeaders.emplace_back("Accept", "application/json");
    // `PostAsync` takes the headers by value, so the caller's collection need not outlive this
    // call.
    return PostAsync(std::move(endpoint), {"text/plain; charset=utf-8", std::move(json)}, usedHeaders,
                     std::move(until));
}

Task<HttpResponse> HttpClientManager::PostAsync(std::string endpoint, HttpBody body, HttpHeaders headers,
                                                Lifetime until) {
    Task<HttpResponse> response;
    _requestQueue.push_back(
        {CreatePostMessage(std::move(endpoint), std::move(headers), std::move(body)), response, std::move(until)});
    FlushRequestsQueue();
    return response;
}

HttpRequest HttpClientManager::CreatePostMessage(std::string endpoint, HttpHeaders headers, HttpBody body) {
    return {.url = std::move(endpoint), .headers = std::move(headers), .body = std::move(body)};
}

Task<> HttpClientManager::FlushRequestsQueue() {
    if (_processingQueue) co_return;
    _processingQueue = true;
    while (!_requestQueue.empty()) {
        QueueModel next = std::move(_requestQueue.front());
        _requestQueue.pop_front();
        // Checked only here: a lifetime that ends while its request is under way changes nothing
        // in this loop.
        if (next.until.HasEnded()) {
            next.Task.Reject(std::make_exception_ptr(RequestDropped("Dropped before it was sent")));
            continue;
        }
        try {
            next.Task.Resolve(co_await Http::Send(std::move(next.RequestMessage)));
        } catch (const HttpError&) {
            // The failure goes to this task alone, and the loop carries on with the next entry.
            next.Task.Reject(std::current_exception());
        }
    }
    _processingQueue = false;
}

}  // namespace Dravix::Shell
