#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/promise.h"
#include "shell/services/cloud/environment.h"
#include "shell/services/requests/api_response.h"
#include "shell/services/web/form_file.h"

/// Talks to the studio's backend: form posts, answered with an `APIResponse`. A promise resolves only with a
/// success. Otherwise it rejects with the reply's first `DravixError`, or with the failure of the transport.
/// What is added to a request's parameters is added to a copy, so the session's token stays out of the caller's.
namespace Dravix::Shell::RequestHandler {

/// Where a request goes.
struct Target {
    std::string serverUrl = {};  ///< Empty: the workspace's.
    bool useOrgSlug = true;
    bool useAppSlug = true;
    OptionalEnvironment environment = {};
};

struct AdminRequest {
    std::string route;
    JSONObject parameters = nullptr;
    Target target = {};
    bool noCredentials = false;  ///< Sends it also when no member is logged in.
    std::optional<FormFile> file = {};
};

/// "ProdServerURL" and "RequestTimeout"; and with an application, "OrgSlug", "AppSlug" and "VersionNumber".
using Setup = std::map<std::string, std::string>;

/// A request of the game on this device.
Engine::Promise<APIResponse> Post(std::string route, JSONObject parameters = nullptr, bool needSDKInitialized = true,
                                  std::optional<FormFile> file = {});

/// A request of the member who is logged in. A wrong token logs the member out.
Engine::Promise<APIResponse> PostAsAdmin(AdminRequest request);

/// Starts the SDK, and gathers what a request needs from the settings.
Engine::Promise<Setup> Init(bool autoCreateAccount, bool isAdmin, Target target = {});

/// A route that is a whole URL stays as it is.
std::string GetURL(const std::string& route, const std::string& prodServerURL, const std::string& orgSlug,
                   const std::string& appSlug);

/// These add to `parameters` itself, and return it.
JSONObject AddParameters(const JSONObject& parameters, const std::string& versionNumber);
JSONObject AddAdminParameters(const JSONObject& parameters, OptionalEnvironment environment = {});

/// Settles the promise as the reply says. Throws for a reply that is no envelope, or a failure that names no error.
void ResolvePromise(const std::string& url, const JSONNode& reply, const Engine::Promise<APIResponse>& promise,
                    bool isAdmin);

}  // namespace Dravix::Shell::RequestHandler
