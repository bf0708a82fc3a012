#pragma once

#include <map>

#include "shell/services/cloud/member_session.h"

/// An administrator's way into the backend, for the studio's tools. Only the session of `PRODUCTION` is ever
/// logged in or out.
namespace Dravix::Shell::MemberController {

/// One for each environment.
std::map<ENVIRONMENT, MemberSession>& SESSIONS();

bool IsSessionOpen(OptionalEnvironment environment = {});
void LogOut();

}  // namespace Dravix::Shell::MemberController
