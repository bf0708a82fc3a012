#pragma once

#include "engine/core/promise.h"
#include "shell/services/requests/api_response.h"

/// The start-up of the backend client, which every request passes through. Nobody is logged in by it: its one piece
/// of work is to send the pooled requests, when an account is asked for.
namespace Dravix::Shell::SDK {

/// Callers that ask for an account share one start-up. After a failure the next call starts again.
Engine::Promise<LoginResponse> Init(bool autoCreateAccount, bool isAdmin, bool isSDKInit);

/// Starts up with an account and then without. Failures are logged, and it resolves with true all the same.
Engine::Promise<bool> InitServices();

/// Posts an empty form to the backend's base address.
Engine::Promise<JSONNode> Ping();

/// The client keeps no cache of its own, so there is nothing to clear.
inline void ClearCache() {}

}  // namespace Dravix::Shell::SDK
