/*
 * Initializes the Facebook SDK when the singleton is constructed, and runs the login. A login goes
 * from the SDK's dialog to AuthCallback, which asks for the profile through an FBDelegate and
 * settles the promise that LogIn returned.
 */
#include "analytics/providers/fb_wraper.h"

#include "analytics/providers/fb_delegate.h"
#include "engine/core/time.h"
#include "shell/core/log/shell_log.h"

namespace Dravix::Analytics {

using Engine::Promise;
using Engine::Service;
using Platform::FacebookSdk;
using Shell::JSONObject;

FbWraper::FbWraper() {
    Service<FacebookSdk>().Init(InitCallback, OnHideGame);
}

Promise<JSONObject> FbWraper::LogIn() {
    Promise<JSONObject> logInPromise;
    // The callback captures the promise by value, since LogIn returns long before the user has
    // answered.
    Service<FacebookSdk>().LogIn(
        {"public_profile", "email", "user_friends", "user_birthday", "user_location", "user_gender"},
        [logInPromise](const std::optional<std::string>& accessToken) { AuthCallback(accessToken, logInPromise); });
    return logInPromise;
}

void FbWraper::Logout() {
    Service<FacebookSdk>().LogOut();
}

void FbWraper::InitCallback() {
    if (Service<FacebookSdk>().IsInitialized()) {
        Service<FacebookSdk>().ActivateApp();
    } else {
        Shell::ShellLog::Log("Failed to Initialize the Facebook SDK");
    }
}

void FbWraper::OnHideGame(bool isGameShown) {
    // A scale of 0 stops scaled time while the SDK covers the game, and 1 lets it run again.
    Engine::Time::SetScale(isGameShown ? 1 : 0);
}

void FbWraper::AuthCallback(const std::optional<std::string>& accessToken, const Promise<JSONObject>& logInPromise) {
    // No token means no login, so the promise is rejected without any profile request.
    if (!accessToken) return logInPromise.Reject(std::runtime_error("User cancelled login"));

    const FBDelegate request("me?fields=id, first_name, last_name, gender, email, birthday, location");
    const auto addToken = [token = *accessToken](const JSONObject& profile) {
        profile.Add("access_token", token);
        return profile;
    };
    // The chain is set up before the request starts, and the token is added before the profile
    // reaches the caller.
    request.ResultPromise().Then(addToken).Forward(logInPromise);
    request.StartCall();
}

}  // namespace Dravix::Analytics
