#include "shell/services/cloud/member_controller.h"

#include "engine/core/per_run.h"
#include "shell/services/cloud/application_controller.h"
#include "shell/services/cloud/application_settings.h"
#include "shell/services/requests/data_loader.h"
#include "shell/services/requests/request_handler.h"

namespace Dravix::Shell::MemberController {
namespace {

struct State {
    std::map<ENVIRONMENT, MemberSession> sessions{{ENVIRONMENT::PRODUCTION, MemberSession(ENVIRONMENT::PRODUCTION)},
                                                  {ENVIRONMENT::LOCAL, MemberSession(ENVIRONMENT::LOCAL)}};
};

MemberSession& ProductionSession() {
    return SESSIONS().at(ENVIRONMENT::PRODUCTION);
}

}  // namespace

std::map<ENVIRONMENT, MemberSession>& SESSIONS() {
    return Engine::PerRun<State>().sessions;
}

bool IsSessionOpen(OptionalEnvironment environment) {
    const auto session = SESSIONS().find(environment.value_or(ENVIRONMENT::PRODUCTION));
    return session != SESSIONS().end() && session->second.IsOpen();
}

Engine::Promise<std::optional<APIResponse>> Login(std::string mail, std::string password) {
    if (ProductionSession().IsOpen()) co_return std::nullopt;
    const JSONObject credentials{{"mail", mail}, {"password", password}};
    const APIResponse reply = co_await RequestHandler::Post("/public/member/login", credentials);
    ProductionSession().Open(reply.Data);
    co_return reply;
}

void LogOut() {
    ProductionSession().Close();
}

Engine::Promise<std::shared_ptr<MemberProfile>> GetProfile() {
    // It has no cache key: a profile holds key-store passwords, and belongs to one member.
    return DataLoader::GetOne<MemberProfile>(
        {.route = "/admin/member/get",
         .dataKey = "profile",
         .parameters = {{"withOrganizations", "true"}, {"withApplications", "true"}},
         .useOrgSlug = false,
         .useAppSlug = false,
         .adminUse = true});
}

Engine::Promise<std::shared_ptr<MemberProfile>> GetProfileAndAddInCache() {
    const std::shared_ptr<MemberProfile> profile = co_await GetProfile();
    if (!profile) throw std::runtime_error("The reply holds no profile.");
    for (const auto& organization : profile->Organizations) {
        for (const auto& app : organization->Applications) {
            if (!app->isArchived) ApplicationController::CacheApp(*app, /*selected=*/false, /*save=*/false);
        }
    }
    ApplicationSettings::SaveAssets();
    co_return profile;
}

}  // namespace Dravix::Shell::MemberController
