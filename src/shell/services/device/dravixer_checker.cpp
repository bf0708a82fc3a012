#include "shell/services/device/dravixer_checker.h"

#include <algorithm>

#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "platform/device.h"

namespace Dravix::Shell {

using namespace Engine;

void IsDravixerAsset::Describe(TypeBuilder<IsDravixerAsset>& type) {
    type.Field("EnforceAndroid", &IsDravixerAsset::EnforceAndroid)
        .Field("DravixerGameAccounts", &IsDravixerAsset::DravixerGameAccounts);
}

namespace DravixerChecker {

bool IsDravixer(std::string_view gameAccountId) {
    const std::string bundleId = Service<Platform::Device>().BundleId();
    if (bundleId == "ota" || bundleId.ends_with(".ota")) return true;
    if (GetInstallSource() < InstallSource::Store) return true;
    return !gameAccountId.empty() && std::ranges::count(Settings().DravixerGameAccounts, gameAccountId) > 0;
}

InstallSource GetInstallSource() {
    return IsEnforcedOnAndroid() ? InstallSource::Debug : GetSourceFromRuntime();
}

InstallSource GetSourceFromRuntime() {
    using enum Platform::InstallMode;
    switch (Service<Platform::Device>().GetInstallMode()) {
        case Store: return InstallSource::Store;
        case DeveloperBuild: return InstallSource::Debug;
        case AdHoc: return InstallSource::Test;
        case Editor: return InstallSource::Editor;
        default: return InstallSource::Unknown;
    }
}

bool IsEnforcedOnAndroid() {
    return Settings().EnforceAndroid;
}

IsDravixerAsset& Settings() {
    struct Loaded {
        std::shared_ptr<IsDravixerAsset> asset =
            Resources::LoadOrDefault<IsDravixerAsset>("IsDravixer/IsDravixerSettings");
    };
    return *PerRun<Loaded>().asset;
}

void OnGameStartStatic() {
    if (!IsEnforcedOnAndroid()) return;
    Log::Guard([] { Template<>("resources/IsDravixer/IsDravixerAndroidWarning").Instantiate().KeepAcrossScenes(); });
}

}  // namespace DravixerChecker
}  // namespace Dravix::Shell
