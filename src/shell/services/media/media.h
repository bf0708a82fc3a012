#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/asset_bundle.h"
#include "shell/services/media/cached_image.h"

/// The cache of remote media. Pictures and JSON files are entries of the `ShellStaticData`, named after their URL;
/// asset bundles are kept by the engine, and their versions in the `DataCache`.
namespace Dravix::Shell::Media {

inline constexpr const char* ASSET_VERSIONS_CACHE_KEY = "ASSET_VERSIONS_CACHE_KEY";
inline constexpr const char* PATH_TO_CACHED_MEDIAS = "medias";

using Picture = std::shared_ptr<Engine::Sprite>;

// Names

/// "https://h/img/icon.png?v=3" has the id "h/img/icon" and the suffix "v=3".
struct SplittedURL {
    std::string id;
    std::string suffix;
};

/// The id "h/img/icon" has the folder "h/img" and the name "icon".
struct AssetBundleInfos {
    std::string folder;
    std::string name;
};

/// Nothing for a URL with no scheme, or with no dot before its query.
std::optional<SplittedURL> GetSplittedURL(const std::string& url);
/// Throws for such a URL, as do all that follow and need its id.
AssetBundleInfos GetAssetBundleInfos(const std::string& url);
std::string GetSpritePath(const std::string& spriteId);

// Pictures

/// From the static data only: a picture that is not there is refused, not downloaded.
Engine::Promise<Picture> GetSprite(std::string url, bool noStreamingAssetsCache = false, bool isEditorUsing = false);
Engine::Promise<Picture> DownloadProfilePicture(const std::string& url);
Engine::Promise<Picture> DownloadProfilePictureFacebook(const std::string& facebookId);

std::optional<CachedImage> LoadLocalSprite(const std::string& spriteId);
/// Returns `picture`.
Picture CacheImage(const std::string& url, Picture picture, bool noAssetsCache = false);
void RemoveImage(const std::string& url);

/// Downloads one picture at a time, in order. A failure rejects with a `DravixError`, and the queue moves on.
Engine::Promise<Picture> DownloadInPool(std::string url);

// JSON files

/// From the static data, or else downloaded into it.
Engine::Promise<JSONObject> GetJSONFile(std::string url);
Engine::Promise<JSONObject> DownloadJSONFileFromInternet(std::string url);

// Asset bundles

/// Reads the stored versions, once in a run.
void Init();
/// From each asset key to its asset id.
const std::map<std::string, std::string>& AssetBundleVersions();

/// Downloads only when that asset id of the URL is not cached.
Engine::Promise<std::shared_ptr<Engine::AssetBundle>> DownloadAssetBundle(const std::string& url,
                                                                          const std::string& assetId);
void CacheAssetBundle(const std::string& assetKey, const std::string& assetId,
                      std::shared_ptr<Engine::AssetBundle> bundle);
/// Unloads the bundle and deletes its cached files. Its entry among the versions stays.
void RemoveAssetBundleVersionName(const std::string& assetKey);

}  // namespace Dravix::Shell::Media
