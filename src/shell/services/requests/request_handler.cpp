#include "shell/services/requests/request_handler.h"

#include "engine/net/web_form.h"
#include "shell/core/log/shell_log.h"
#include "shell/services/cache/data_cache.h"
#include "shell/services/cloud/application_controller.h"
#include "shell/services/cloud/member_controller.h"
#include "shell/services/cloud/workspace_settings.h"
#include "shell/services/language/language_converter.h"
#include "shell/services/requests/sdk.h"
#include "shell/services/web/secrets.h"
#include "shell/services/web/web_request.h"

namespace Dravix::Shell::RequestHandler {
namespace {

using Engine::Promise;

JSONObject CopyOf(const JSONObject& parameters) {
    JSONObject copy;
    for (const auto& [key, value] : parameters) copy[key] = value;
    return copy;
}

Promise<APIResponse> Send(Setup setup, std::string route, JSONObject parameters, std::optional<FormFile> file,
                          bool isAdmin) {
    const std::string url = GetURL(route, setup["ProdServerURL"], setup["OrgSlug"], setup["AppSlug"]);
    ShellLog::Log(LogSource::Web, fmt::format("[POST][-->][{:.0f}][{}] {}", DataCache::GetTimeStamp(), url,
                                              MaskSecrets(parameters.ToString())));
    const Promise<APIResponse> result;
    try {
        const int timeout = std::stoi(setup["RequestTimeout"]);
        ResolvePromise(url, co_await WebRequest::PostRequest(url, parameters, timeout, std::move(file)), result,
                       isAdmin);
    } catch (const std::exception& error) {
        ShellLog::LogError(LogSource::Web, fmt::format("[POST][<--][{}] ERROR : {}", url, error.what()));
        throw;
    }
    co_return co_await result;
}

}  // namespace

Promise<APIResponse> Post(std::string route, JSONObject parameters, bool needSDKInitialized,
                          std::optional<FormFile> file) {
    const JSONObject fields = CopyOf(parameters);
    const bool autoCreateAccount = needSDKInitialized && route.find("public") == std::string::npos;
    Setup setup = co_await Init(autoCreateAccount, /*isAdmin=*/false);

    if (route.find("signed") != std::string::npos) fields.Add("timestamp", DataCache::GetTimeStamp());
    AddParameters(fields, setup["VersionNumber"]);
    co_return co_await Send(setup, route, fields, std::move(file), /*isAdmin=*/false);
}

Promise<APIResponse> PostAsAdmin(AdminRequest request) {
    if (!request.noCredentials && !MemberController::IsSessionOpen(request.target.environment)) {
        constexpr const char* kMessage = "You are not logged in.";
        MemberController::LogOut();
        ShellLog::Log(LogSource::Web, kMessage);
        throw DravixError(ERROR_STATUS::NOT_LOGGED_IN, kMessage);
    }
    const Setup setup = co_await Init(/*autoCreateAccount=*/false, /*isAdmin=*/true, request.target);
    const JSONObject fields = AddAdminParameters(CopyOf(request.parameters), request.target.environment);
    co_return co_await Send(setup, request.route, fields, std::move(request.file), /*isAdmin=*/true);
}

Promise<Setup> Init(bool autoCreateAccount, bool isAdmin, Target target) {
    co_await SDK::Init(autoCreateAccount, isAdmin, /*isSDKInit=*/false);

    const WorkspaceSettings& workspace = WorkspaceSettings::Get();
    Setup setup;
    setup["ProdServerURL"] = target.serverUrl.empty() ? workspace.GetUrl(target.environment) : target.serverUrl;
    setup["RequestTimeout"] = std::to_string(workspace.RequestTimeout);

    const bool usesSlugs = target.useOrgSlug || target.useAppSlug;
    if (const auto application = usesSlugs ? ApplicationController::GetSelectedApplication() : nullptr) {
        setup["OrgSlug"] = application->OrgSlug;
        if (target.useAppSlug) {
            setup["AppSlug"] = application->Slug;
            setup["VersionNumber"] = application->VersionNumber;
        }
    }
    co_return setup;
}

std::string GetURL(const std::string& route, const std::string& prodServerURL, const std::string& orgSlug,
                   const std::string& appSlug) {
    if (route.starts_with("http://") || route.starts_with("https://")) return route;
    const std::string slugs = orgSlug + (orgSlug.empty() || appSlug.empty() ? "" : ".") + appSlug;
    return prodServerURL + "/" + (slugs.empty() ? "api" : Engine::PercentEncode(slugs)) + route;
}

JSONObject AddParameters(const JSONObject& parameters, const std::string& versionNumber) {
    parameters.Add("app_version", versionNumber);
    parameters.Add("language", LanguageConverter::GetSystemLanguageFormatedForBack());
    parameters.Add("device", "android");
    return parameters;
}

JSONObject AddAdminParameters(const JSONObject& parameters, OptionalEnvironment environment) {
    const MemberSession& session =
        MemberController::SESSIONS().at(environment.value_or(WorkspaceSettings::GetEnvironment()));
    parameters.Add("device", "editor");
    parameters.Add("deviceId", session.DeviceId);
    parameters.Add("token", session.Token);
    return parameters;
}

void ResolvePromise(const std::string& url, const JSONNode& reply, const Promise<APIResponse>& promise, bool isAdmin) {
    if (!reply.IsObject()) throw std::runtime_error("The reply is not a JSON object");
    const APIResponse response(reply.AsObject());
    ShellLog::Log(LogSource::Web, fmt::format("[POST][<--][{}] {}", url, MaskSecrets(response.ToJSON().ToString())));
    if (response.IsSuccess()) return promise.Resolve(response);

    if (response.Errors.empty()) throw std::runtime_error("The reply is a failure that names no error");
    const DravixError& error = response.Errors.front();
    if (isAdmin && error.Code == ERROR_STATUS::WRONG_TOKEN) MemberController::LogOut();
    promise.Reject(error);
}

}  // namespace Dravix::Shell::RequestHandler
