#include "shell/services/cloud/member_controller.h"

#include "engine/core/per_run.h"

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

void LogOut() {
    ProductionSession().Close();
}

}  // namespace Dravix::Shell::MemberController
