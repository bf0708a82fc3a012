#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/content/asset.h"
#include "engine/core/promise.h"

namespace Engine {

class ContentNode;

/// Named assets that come from outside the app. Its file is a YAML map from each name to what a resource file would
/// hold. An asset is made when it is first asked for, and is then shared.
class AssetBundle {
public:
    /// Throws a `ContentError` when the text is no bundle. `fileName` is for the errors.
    AssetBundle(const std::string& text, std::string fileName);

    bool Contains(const std::string& name) const { return _entries.contains(name); }

    /// Null when there is none of that name. A mistake in the asset throws a `ContentError`.
    std::shared_ptr<Asset> LoadAsset(const std::string& name);

    /// The same in the next frame. The request keeps the bundle alive.
    static Promise<std::shared_ptr<Asset>> LoadAssetAsync(std::shared_ptr<AssetBundle> bundle, std::string name);

    /// Empties the bundle. An asset that was loaded from it goes with its last user.
    void Unload() { _entries.clear(); }

private:
    struct Entry {
        const ContentNode* node = nullptr;
        std::shared_ptr<Asset> asset;
    };

    std::map<std::string, Entry> _entries;
};

}  // namespace Engine
