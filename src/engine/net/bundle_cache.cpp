/*
 * Loads asset bundles from a cache on disk, and downloads what is not there. Each URL and version
 * has its own file, in a folder shared by all bundles of one name, so clearing a name removes just
 * that folder.
 */
#include "engine/net/bundle_cache.h"

#include <system_error>

#include "engine/content/content_node.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/md5.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"

namespace Engine::BundleCache {
namespace {

namespace fs = std::filesystem;

std::string Digest(std::string_view text) {
    return ToBase64Url(Md5(BytesOf(text)));
}

fs::path FolderOf(const std::string& bundleName) {
    return Runtime::Settings().dataFolder / "bundles" / Digest(bundleName);
}

}  // namespace

Promise<std::shared_ptr<AssetBundle>> LoadOrDownload(std::string url, int version) {
    const std::string name = fs::path(url.substr(0, url.find('?'))).stem();
    const fs::path file = FolderOf(name) / (Digest(url) + "." + std::to_string(version));
    try {
        if (const auto cached = Files::Read(file)) co_return std::make_shared<AssetBundle>(*cached, name);
    } catch (const ContentError& error) {
        Log::Warning(std::string("A cached bundle is damaged: ") + error.what());
    }

    const std::string text = co_await Http::Fetch({url});
    // Built before it is stored, so a text that makes the constructor throw never reaches the
    // cache.
    const auto bundle = std::make_shared<AssetBundle>(text, name);
    try {
        Files::Replace(file, text);
    } catch (const std::system_error& error) {
        Log::Warning("The bundle " + name + " could not be cached: " + error.what());
    }
    co_return bundle;
}

void ClearAllCachedVersions(const std::string& bundleName) {
    std::error_code error;
    // A folder that does not exist is no error here.
    remove_all(FolderOf(bundleName), error);
    if (error) Log::Warning("The bundle " + bundleName + " could not be cleared: " + error.message());
}

}  // namespace Engine::BundleCache
