#include "shell/services/device/shared_data.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "platform/device.h"
#include "shell/core/json/json_leaves.h"
#include "shell/core/text/dravix_encryption.h"

namespace Dravix::Shell::SharedData {
namespace {

struct State {
    bool alreadyInit = false;
};

void SaveDataAndroid(const JSONString& /*data*/, const std::string& /*key*/) {}

JSONString GetDataAndroid(const std::string& /*key*/) {
    return JSONString();
}

}  // namespace

void Init() {
    if (std::exchange(Engine::PerRun<State>().alreadyInit, true)) return;
    Engine::Log::Info("Shared data won't work since we want to avoid to display a popup to the users");
}

void SetString(const std::string& key, const std::string& value) {
    SaveDataAndroid(JSONString(DravixEncryption::Encrypt(value)), key);
}

std::optional<std::string> GetString(const std::string& key) {
    const std::string data = GetDataAndroid(key).Value();
    return data.empty() ? std::nullopt : std::optional(DravixEncryption::Decrypt(data));
}

bool CanShareData() {
    return Engine::Service<Platform::Device>().HasPermission("android.permission.WRITE_EXTERNAL_STORAGE");
}

}  // namespace Dravix::Shell::SharedData
