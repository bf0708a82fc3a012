#include "shell/services/cloud/member_session.h"

#include "engine/core/per_run.h"
#include "platform/device.h"

namespace Dravix::Shell {

MemberSession::MemberSession(ENVIRONMENT environment) : Environment(environment) {
    Init(nullptr);
}

void MemberSession::Init(const JSONObject& json) {
    Token = json["token"].ToText();
    DeviceId = json["deviceId"].ToText().value_or("ADMIN_" + Engine::Service<Platform::Device>().UniqueIdentifier());
}

}  // namespace Dravix::Shell
