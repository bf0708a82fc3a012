#pragma once

#include <map>
#include <string>

#include "shell/core/singletons/asset_singleton.h"

namespace Dravix::Shell {

/// The texts that a build brings along, by key. No text stands under the empty key.
class ShellStaticData final : public AssetSingleton<ShellStaticData> {
public:
    static void Describe(Engine::TypeBuilder<ShellStaticData>& type);

    std::map<std::string, std::string> data;

    std::string Get(const std::string& key, const std::string& defaultValue = {}) const;
    void Set(const std::string& key, std::string value);
    bool hasKey(const std::string& key) const { return !key.empty() && data.contains(key); }
    void Remove(const std::string& key) { data.erase(key); }
};

}  // namespace Dravix::Shell
