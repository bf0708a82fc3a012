#pragma once

#include <optional>
#include <string>

#include "engine/core/promise.h"
#include "shell/core/json/json.h"
#include "shell/core/singletons/singleton.h"

namespace Dravix::Analytics {

/// The game's session with the Facebook SDK, which its first use starts.
class FbWraper final : public Shell::Singleton<FbWraper> {
public:
    FbWraper();

    static void Init() { Instance(); }

    /// The user's profile, with "access_token" added.
    Engine::Promise<Shell::JSONObject> LogIn();
    void Logout();

private:
    static void InitCallback();
    static void OnHideGame(bool isGameShown);
    static void AuthCallback(const std::optional<std::string>& accessToken,
                             const Engine::Promise<Shell::JSONObject>& logInPromise);
};

}  // namespace Dravix::Analytics
