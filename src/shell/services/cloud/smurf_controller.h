#pragma once

#include "engine/core/promise.h"
#include "shell/services/cloud/smurf.h"
#include "shell/services/requests/api_response.h"

/// The client of the identities service. Its requests are admin requests: a member must be logged in.
namespace Dravix::Shell::SmurfController {

/// Loads the list once. All callers share that one load, and its failure too.
Engine::Promise<> Init();
bool IsInitialized();

/// The list as it was last loaded. Empty before that.
const RecordList<Smurf>& Smurves();

/// Asks the service only when `force` is set, or when the list has not been loaded.
Engine::Promise<RecordList<Smurf>> GetAll(bool force);
Engine::Promise<RecordList<Smurf>> Refresh();

/// The identity under which an application is released: ask for it, name it, or let the service pick one.
Engine::Promise<std::shared_ptr<Smurf>> GetAppSmurf(const std::string& appSlug, PLATFORM platform);
Engine::Promise<APIResponse> Set(const std::string& smurfId, const std::string& appSlug, PLATFORM platform);
Engine::Promise<std::shared_ptr<Smurf>> Choose(const std::string& appSlug, PLATFORM platform);

}  // namespace Dravix::Shell::SmurfController
