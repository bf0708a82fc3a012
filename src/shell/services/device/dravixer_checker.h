#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"

namespace Dravix::Shell {

/// The settings of the staff check: the resource "IsDravixer/IsDravixerSettings".
class IsDravixerAsset final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<IsDravixerAsset>& type);

    bool EnforceAndroid = false;  ///< Every install of the build counts as staff, and says so on screen.
    std::vector<std::string> DravixerGameAccounts;
};

/// Decides who gets the staff's tools: the online logger, the console, the test reminder. It protects nothing.
namespace DravixerChecker {

inline constexpr const char* AndroidEnforceStatusKey = "IsDravixerEnforcedAndroid";

/// All that come before `Store` are staff installs.
enum class InstallSource { Editor = -1, Debug, Test, Store, Unknown = 9999 };

/// True for a bundle id that ends in ".ota", a staff install, or a staff account.
bool IsDravixer(std::string_view gameAccountId = {});

InstallSource GetInstallSource();
InstallSource GetSourceFromRuntime();
bool IsEnforcedOnAndroid();
IsDravixerAsset& Settings();

/// The start-up hook for after the first scene has loaded: shows the warning overlay in an enforced build.
void OnGameStartStatic();

}  // namespace DravixerChecker
}  // namespace Dravix::Shell
