#pragma once

#include <memory>
#include <string>

#include "engine/content/asset_bundle.h"

/// Downloaded asset bundles, kept in the data folder from run to run. Files are named by digests, so no URL and no
/// name can lead outside the cache's folder.
namespace Engine::BundleCache {

/// The cached bundle of that URL and version. When there is none, or it is damaged, it is downloaded.
Promise<std::shared_ptr<AssetBundle>> LoadOrDownload(std::string url, int version);

/// A bundle's name is the last piece of its URL's path, without the extension.
void ClearAllCachedVersions(const std::string& bundleName);

}  // namespace Engine::BundleCache
