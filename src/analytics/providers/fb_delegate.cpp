/*
 * Sends one Graph request from the main thread's update and settles the promise with the parsed
 * answer, or with an error that names the route.
 */
#include "analytics/providers/fb_delegate.h"

#include "engine/core/per_run.h"
#include "shell/core/runtime/main_thread_executor.h"

namespace Dravix::Analytics {

using Platform::FacebookSdk;

void FBDelegate::StartCall() const {
    // The lambda and the callback each hold a copy of the request, so the original may be gone by
    // the time the answer comes. The copies settle the same promise that ResultPromise hands out.
    Shell::MainThreadExecutor::ExecuteInUpdate([request = *this] {
        Engine::Service<FacebookSdk>().GraphGet(request._route, request._parameters,
                                                std::bind_front(&FBDelegate::Deleg, request));
    });
}

void FBDelegate::Deleg(const FacebookSdk::GraphResult& result) const {
    if (result.cancelled || !result.error.empty() || !result.hasDictionary) {
        return _resultPromise.Reject(
            std::runtime_error("Route : " + _route + " Error: " + result.error + " result : " + result.rawText));
    }
    try {
        _resultPromise.Resolve(Shell::JSON::Parse(result.rawText).AsObject());
    } catch (const Shell::JSONParseError& error) {
        _resultPromise.Reject(error);
    }
}

}  // namespace Dravix::Analytics
