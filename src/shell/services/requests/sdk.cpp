#include "shell/services/requests/sdk.h"

#include "engine/core/per_run.h"
#include "shell/core/log/shell_log.h"
#include "shell/services/cloud/application_controller.h"
#include "shell/services/cloud/workspace_settings.h"
#include "shell/services/requests/data_loader.h"
#include "shell/services/web/web_request.h"

namespace Dravix::Shell::SDK {
namespace {

using Engine::Promise;

struct State {
    std::optional<Promise<LoginResponse>> initPromise;
};

Promise<LoginResponse> StartUp(bool autoCreateAccount, bool isAdmin) {
    ApplicationController::Init(isAdmin);
    try {
        if (autoCreateAccount) co_await DataLoader::FlushRequestsPool(/*isSDKInit=*/true);
    } catch (const std::exception& error) {
        ShellLog::Log("Failed to flush the requests queue");
        ShellLog::Log(error.what());
    }
    co_return LoginResponse::ValidResponse();
}

Promise<> InitOrLog(bool autoCreateAccount, const char* failureLine) {
    try {
        co_await Init(autoCreateAccount, /*isAdmin=*/false, /*isSDKInit=*/false);
    } catch (const std::exception& error) {
        ShellLog::Log(failureLine);
        ShellLog::LogError(error);
    }
}

}  // namespace

Promise<LoginResponse> Init(bool autoCreateAccount, bool isAdmin, bool isSDKInit) {
    auto& initPromise = Engine::PerRun<State>().initPromise;
    const bool hasStarted = initPromise && !initPromise->IsRejected();
    if (isSDKInit || (hasStarted && !autoCreateAccount)) {
        return Promise<LoginResponse>::Resolved(LoginResponse::ValidResponse());
    }
    if (hasStarted) return *initPromise;

    // It is in place before the flush, whose own requests come through here.
    Promise<LoginResponse> startUp = initPromise.emplace();
    startUp.Catch([](const std::exception& error) { ShellLog::Log(error.what()); });
    StartUp(autoCreateAccount, isAdmin).Forward(startUp);
    return startUp;
}

Promise<bool> InitServices() {
    co_await InitOrLog(true, "Failed to init the SDK with account creation");
    co_await InitOrLog(false, "Failed to init the SDK without account creation");
    ApplicationController::GetSelectedApplication();
    co_return true;
}

Promise<JSONNode> Ping() {
    co_return co_await WebRequest::PostRequest(WorkspaceSettings::Instance().GetUrl(ENVIRONMENT::PRODUCTION));
}

}  // namespace Dravix::Shell::SDK
