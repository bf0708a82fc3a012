#pragma once

#include <string>

#include "shell/core/collections/serializable_maps.h"
#include "shell/core/singletons/asset_singleton.h"

namespace Dravix::Shell {

/// The texts that a build brings along, by key. No text stands under the empty key.
class ShellStaticData final : public AssetSingleton<ShellStaticData> {
public:
    static void Describe(Engine::TypeBuilder<ShellStaticData>& type);

    StringStringDictionary data;

    std::string Get(const std::string& key, const std::string& defaultValue = {}) const;
    /// A new tree at each call. Throws a `JSONParseError` for a text that does not parse.
    JSONNode GetJSON(const std::string& key, const JSONObject& defaultValue = nullptr) const;
    void Set(const std::string& key, std::string value);
    bool hasKey(const std::string& key) const { return !key.empty() && data.contains(key); }
    void Remove(const std::string& key) { data.erase(key); }
};

}  // namespace Dravix::Shell
