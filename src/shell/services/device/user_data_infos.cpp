#include "shell/services/device/user_data_infos.h"

#include "platform/device.h"
#include "shell/services/cache/data_cache.h"

namespace Dravix::Shell {

void UserDataInfos::SaveFirstVersionPlayed() {
    if (DataCache::HasDataKey(FIRST_VERSION_PLAYED)) return;
    IsFirstSession = true;
    DataCache::CacheValue(FIRST_VERSION_PLAYED, Engine::Service<Platform::Device>().AppVersion());
}

}  // namespace Dravix::Shell
