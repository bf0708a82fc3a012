#include "shell/services/requests/requests_pool.h"

#include "shell/services/cache/data_cache.h"
#include "shell/services/requests/data_loader.h"
#include "shell/services/requests/request_handler.h"

namespace Dravix::Shell {
namespace {

using Engine::Promise;

/// Whether sending the request again could change nothing.
bool CountsAsDone(ERROR_STATUS code) {
    using enum ERROR_STATUS;
    return code == ALREADY_OPERATED || code == UNGIVEN_X || code == USER_NOT_FOUND || code == WRONG_TOKEN ||
           code == NOT_LOGGED_IN;
}

Promise<APIResponse> Send(const APIRequest& request, bool isSDKInit) {
    if (!request.UseAdmin()) return RequestHandler::Post(request.Route, request.Parameters, !isSDKInit);
    return RequestHandler::PostAsAdmin({request.Route, request.Parameters, {.useAppSlug = request.UseAppSlug}});
}

}  // namespace

RequestsPool::RequestsPool()
    : pooledRequests(DataCache::GetList<APIRequest>(CACHE_KEY).value_or(RecordList<APIRequest>{})) {
    // A damaged entry could never be sent, and would hold up all those behind it.
    std::erase_if(pooledRequests, [](const auto& request) { return request->Route.empty(); });
}

void RequestsPool::AddRequest(const APIRequest& request) {
    const JSONObject parameters = JSONExtensions::Fuse({request.Parameters});
    if (request.UseAdmin()) parameters.Remove("token");
    pooledRequests.push_back(std::make_shared<APIRequest>(request.Route, parameters, request.UseAppSlug));
    Store();
}

Promise<bool> RequestsPool::Flush(bool isSDKInit) {
    // The start-up must not wait for a flush that is under way, as that flush may be waiting for the start-up.
    if (_isFlushing) return isSDKInit ? Promise<bool>::Resolved(true) : _flush;

    _isFlushing = true;
    _flush = SendAll(isSDKInit).Finally([this] { _isFlushing = false; });
    return _flush;
}

Promise<bool> RequestsPool::SendAll(bool isSDKInit) {
    while (!pooledRequests.empty()) {
        // What the gate refuses is dropped unsent: a stored list must not take a request past it.
        const std::shared_ptr<APIRequest> request = pooledRequests.front();
        try {
            if (DataLoader::PassesOfflineGate(request->Route, request->UseAdmin())) co_await Send(*request, isSDKInit);
        } catch (const DravixError& error) {
            if (!CountsAsDone(error.Code)) throw;
        }
        pooledRequests.erase(pooledRequests.begin());
        Store();
    }
    co_return true;
}

void RequestsPool::Store() const {
    DataCache::CacheList(CACHE_KEY, pooledRequests);
}

}  // namespace Dravix::Shell
