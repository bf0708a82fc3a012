#include "shell/services/media/media.h"

#include <deque>

#include "engine/core/per_run.h"
#include "engine/crypto/md5.h"
#include "engine/net/bundle_cache.h"
#include "engine/net/web_form.h"
#include "shell/core/log/shell_log.h"
#include "shell/core/singletons/shell_static_data.h"
#include "shell/services/cache/data_cache.h"
#include "shell/services/cloud/service_addresses.h"
#include "shell/services/requests/dravix_error.h"
#include "shell/services/web/web_request.h"

namespace Dravix::Shell::Media {
namespace {

using namespace Engine;

struct DownloadJob {
    std::string url;
    Promise<Picture> result;
};

struct State {
    std::map<std::string, std::shared_ptr<AssetBundle>> assetBundles;
    std::map<std::string, std::string> assetBundleVersions;
    std::map<std::string, JSONObject> jsonFiles;
    std::deque<DownloadJob> downloadPool;  ///< The first one is running.
    bool initialized = false;
};

std::string IdOf(const std::string& url) {
    if (const auto pieces = GetSplittedURL(url)) return pieces->id;
    throw std::invalid_argument("Wrong url : " + url);
}

/// The editor reads the storage bucket itself, and a device the delivery network in front of it.
std::string WithMediaHost(std::string url, bool isEditorUsing) {
    const ServiceAddresses& addresses = ServiceAddresses::Instance();
    const std::string& from = isEditorUsing ? addresses.mediaCdnHost : addresses.storageBucketUrl;
    const std::string& to = isEditorUsing ? addresses.storageBucketUrl : addresses.mediaCdnHost;
    const std::size_t start = url.find(from);
    return from.empty() || to.empty() || start == std::string::npos ? url : url.replace(start, from.size(), to);
}

void LogDownload(std::string_view direction, const std::string& url, std::string_view outcome = {}) {
    ShellLog::Log(LogSource::Web,
                  fmt::format("[DOWNLOAD][{}][{:.0f}][{}]{}", direction, DataCache::GetTimeStamp(), url, outcome));
}

Promise<Picture> DownloadPicture(std::string url) {
    LogDownload("-->", url);
    try {
        const std::string file = co_await WebRequest::DownloadTextFile(url);
        const Picture picture = DecodeSprite(BytesOf(file), {0, 0});
        LogDownload("<--", url, " SUCCESS");
        co_return picture;
    } catch (const std::exception& error) {
        LogDownload("<--", url, " ERROR");
        throw DravixError(ERROR_STATUS::UNKNOWN_ERROR, error.what());
    }
}

void RunFirstDownload() {
    const DownloadJob job = PerRun<State>().downloadPool.front();
    DownloadPicture(job.url)
        .Finally([] {
            auto& pool = PerRun<State>().downloadPool;
            pool.pop_front();
            if (!pool.empty()) RunFirstDownload();
        })
        .Forward(job.result);
}

}  // namespace

std::optional<SplittedURL> GetSplittedURL(const std::string& url) {
    constexpr std::string_view kSchemeEnd = "://";
    const std::size_t schemeEnd = url.find(kSchemeEnd);
    if (schemeEnd == std::string::npos) return std::nullopt;

    const std::string rest = url.substr(schemeEnd + kSchemeEnd.size());
    const std::size_t mark = rest.find('?');
    const std::size_t dot = rest.rfind('.', mark);
    if (dot == std::string::npos) return std::nullopt;

    const std::string query = mark == std::string::npos ? "" : rest.substr(mark + 1);
    return SplittedURL{rest.substr(0, dot), query.substr(0, query.find('?'))};
}

AssetBundleInfos GetAssetBundleInfos(const std::string& url) {
    const std::string id = IdOf(url);
    const std::size_t slash = id.rfind('/');
    if (slash == std::string::npos) return {"", id};
    return {id.substr(0, slash), id.substr(slash + 1)};
}

std::string GetSpritePath(const std::string& spriteId) {
    return fmt::format("{}/{}.json", PATH_TO_CACHED_MEDIAS, spriteId);
}

Promise<Picture> GetSprite(std::string url, bool /*noStreamingAssetsCache*/, bool isEditorUsing) {
    if (url.empty()) throw std::invalid_argument("Missing url");
    url = WithMediaHost(url, isEditorUsing);
    const std::optional<CachedImage> image = LoadLocalSprite(IdOf(url));
    if (!image) throw std::runtime_error("Not allowed to download distant image: " + url);
    co_return image->GetSprite();
}

Promise<Picture> DownloadProfilePicture(const std::string& url) {
    return GetSprite(url);
}

Promise<Picture> DownloadProfilePictureFacebook(const std::string& facebookId) {
    return GetSprite(ServiceAddresses::Instance().profilePictureUrl + "/" + PercentEncode(facebookId) +
                     "/picture?type=large");
}

std::optional<CachedImage> LoadLocalSprite(const std::string& spriteId) {
    const JSONNode entry = ShellStaticData::Instance().GetJSON(GetSpritePath(spriteId));
    if (!entry.IsObject()) return std::nullopt;
    return CachedImage(entry.AsObject());
}

Picture CacheImage(const std::string& url, Picture picture, bool noAssetsCache) {
    if (picture && !noAssetsCache) {
        const std::string path = GetSpritePath(IdOf(url));
        ShellStaticData::Instance().Set(path, CachedImage(GetSplittedURL(url)->suffix, picture).ToString());
    }
    return picture;
}

void RemoveImage(const std::string& url) {
    if (const auto pieces = GetSplittedURL(url)) ShellStaticData::Instance().Remove(GetSpritePath(pieces->id));
}

Promise<Picture> DownloadInPool(std::string url) {
    auto& pool = PerRun<State>().downloadPool;
    Promise<Picture> result;
    pool.push_back({std::move(url), result});
    if (pool.size() == 1) RunFirstDownload();
    return result;
}

Promise<JSONObject> GetJSONFile(std::string url) {
    auto& files = PerRun<State>().jsonFiles;
    if (files.contains(url)) co_return files[url];

    const std::string path = GetSpritePath(IdOf(url));
    if (const JSONNode entry = ShellStaticData::Instance().GetJSON(path); entry.IsObject()) {
        co_return files[url] = entry.AsObject();
    }
    const JSONObject file = co_await DownloadJSONFileFromInternet(url);
    ShellStaticData::Instance().Set(path, file.ToString());
    co_return file;
}

Promise<JSONObject> DownloadJSONFileFromInternet(std::string url) {
    const JSONNode file = JSON::Parse(co_await WebRequest::DownloadTextFile(std::move(url)));
    if (!file.IsObject()) throw JSONParseError("Fail decode text to JSONObject format.");
    co_return file.AsObject();
}

void Init() {
    State& state = PerRun<State>();
    if (std::exchange(state.initialized, true)) return;
    for (const auto& [key, id] : DataCache::GetJSONObject(ASSET_VERSIONS_CACHE_KEY)) {
        state.assetBundleVersions[key] = id.Value();
    }
}

const std::map<std::string, std::string>& AssetBundleVersions() {
    return PerRun<State>().assetBundleVersions;
}

Promise<std::shared_ptr<AssetBundle>> DownloadAssetBundle(const std::string& url, const std::string& assetId) {
    const auto digest = Md5(BytesOf(assetId));
    return BundleCache::LoadOrDownload(url, digest[0] | digest[1] << 8 | digest[2] << 16 | digest[3] << 24);
}

void CacheAssetBundle(const std::string& assetKey, const std::string& assetId, std::shared_ptr<AssetBundle> bundle) {
    Init();  // The whole record is written, so the versions of earlier runs must be in it.
    State& state = PerRun<State>();
    state.assetBundles[assetKey] = std::move(bundle);
    state.assetBundleVersions[assetKey] = assetId;
    DataCache::CacheJSONObject(ASSET_VERSIONS_CACHE_KEY,
                               DictionnaryExtensions::ConvertToJSON(state.assetBundleVersions));
}

void RemoveAssetBundleVersionName(const std::string& assetKey) {
    const auto loaded = PerRun<State>().assetBundles.extract(assetKey);
    if (loaded && loaded.mapped()) loaded.mapped()->Unload();
    BundleCache::ClearAllCachedVersions(assetKey);
}

}  // namespace Dravix::Shell::Media
