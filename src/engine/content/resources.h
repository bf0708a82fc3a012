#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"

/// Assets by their path below content/resources, without ".yaml". Each is loaded once and kept for the run.
namespace Engine::Resources {

/// Null when there is no such file. A mistake in the file throws a `ContentError`.
std::shared_ptr<Asset> LoadAsset(std::string_view path);

/// In the order of loading.
const std::vector<std::shared_ptr<Asset>>& Loaded();

/// Null also when the asset is no T.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(LoadAsset(path));
}

template <class T>
std::shared_ptr<T> LoadOrDefault(std::string_view path) {
    const std::shared_ptr<T> asset = Load<T>(path);
    return asset ? asset : std::make_shared<T>();
}

/// The first T that has been loaded, from whatever path, or null.
template <class T>
std::shared_ptr<T> FirstLoaded() {
    for (const auto& asset : Loaded()) {
        if (auto match = std::dynamic_pointer_cast<T>(asset)) return match;
    }
    return nullptr;
}

}  // namespace Engine::Resources
