#pragma once

#include <map>

#include "engine/core/promise.h"
#include "shell/services/cloud/member_profile.h"
#include "shell/services/cloud/member_session.h"
#include "shell/services/requests/api_response.h"

/// An administrator's way into the backend, for the studio's tools. Only the session of `PRODUCTION` is ever
/// logged in or out.
namespace Dravix::Shell::MemberController {

/// One for each environment.
std::map<ENVIRONMENT, MemberSession>& SESSIONS();

bool IsSessionOpen(OptionalEnvironment environment = {});

/// Resolves with the reply, or with nothing and no request when the member is logged in already.
Engine::Promise<std::optional<APIResponse>> Login(std::string mail, std::string password);
void LogOut();

Engine::Promise<std::shared_ptr<MemberProfile>> GetProfile();

/// Also puts each of the profile's applications that is not archived into the `ApplicationSettings`.
Engine::Promise<std::shared_ptr<MemberProfile>> GetProfileAndAddInCache();

}  // namespace Dravix::Shell::MemberController
