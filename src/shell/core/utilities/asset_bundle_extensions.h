#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/content/asset_bundle.h"

/// Loading from a bundle what it may not hold. Both answer whether it holds the name, and give null when not.
namespace Dravix::Shell::AssetBundleExtensions {

using AssetBundleRequest = Engine::Promise<std::shared_ptr<Engine::Asset>>;

/// `asset` is null also when the bundle's is no T.
template <class T>
bool TryGetObject(Engine::AssetBundle& bundle, const std::string& name, std::shared_ptr<T>& asset) {
    asset = std::dynamic_pointer_cast<T>(bundle.LoadAsset(name));
    return bundle.Contains(name);
}

inline bool TryGetObjectAsync(const std::shared_ptr<Engine::AssetBundle>& bundle, const std::string& name,
                              std::optional<AssetBundleRequest>& request) {
    request.reset();
    if (bundle->Contains(name)) request = Engine::AssetBundle::LoadAssetAsync(bundle, name);
    return request.has_value();
}

}  // namespace Dravix::Shell::AssetBundleExtensions
