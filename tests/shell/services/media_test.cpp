#include "shell/services/media/media.h"

#include "engine/render/bitmap_texture.h"
#include "engine/storage/files.h"
#include "shell/core/singletons/shell_static_data.h"
#include "shell/core/utilities/asset_bundle_extensions.h"
#include "shell/services/cloud/service_addresses.h"
#include "shell/services/requests/dravix_error.h"
#include "support/loopback_server.h"
#include "support/services_test.h"

namespace {

using namespace Dravix::Shell;
using namespace Engine;
using namespace Testing;
using namespace testing;

constexpr const char* kBundle = "texts: {ShellStaticData: {data: {greeting: hello}}}";

Bitmap RedDot() {
    Bitmap pixels({3, 2});
    pixels.SetPixel(2, 1, {1, 0, 0, 1});
    return pixels;
}

class MediaTest : public ServicesTest {
protected:
    std::shared_ptr<AssetBundle> Bundle(const char* assetId, const char* path = "/ui.assetbundle") {
        return Await(*runtime, Media::DownloadAssetBundle(server.Url(path), assetId));
    }

    std::vector<std::filesystem::path> CachedFiles() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path() / "bundles")) {
            if (entry.is_regular_file()) files.push_back(entry);
        }
        return files;
    }

    LoopbackServer server;
};

TEST_F(MediaTest, NamesComeFromTheUrl) {
    EXPECT_THAT(Media::GetSplittedURL("https://h/img/icon.png?v=3.1?x"), Optional(FieldsAre("h/img/icon", "v=3.1")));
    EXPECT_THAT(Media::GetSplittedURL("https://a.b/icon"), Optional(FieldsAre("a", "")));
    EXPECT_THAT(Media::GetAssetBundleInfos("https://h/img/icon.png"), FieldsAre("h/img", "icon"));
    EXPECT_EQ(AwaitFailure(*runtime, Media::GetSprite("")), "Missing url");
    EXPECT_EQ(AwaitFailure(*runtime, Media::GetSprite("h/icon.png")), "Wrong url : h/icon.png");
    EXPECT_EQ(AwaitFailure(*runtime, Media::GetSprite("http://h/icon?a.b")), "Wrong url : http://h/icon?a.b");
}

TEST_F(MediaTest, PicturesAreServedFromTheStaticDataOnly) {
    ServiceAddresses::Instance().mediaCdnHost = "cdn.example";
    ServiceAddresses::Instance().storageBucketUrl = "bucket.example/media";
    const auto picture = std::make_shared<Sprite>(std::make_shared<BitmapTexture>(RedDot()));
    const std::string url = "https://cdn.example/dot.png?v=1";

    EXPECT_EQ(Media::CacheImage(url, picture, true), picture);
    EXPECT_EQ(AwaitFailure(*runtime, Media::GetSprite(url)), "Not allowed to download distant image: " + url);

    Media::CacheImage(url, picture);
    EXPECT_TRUE(Media::LoadLocalSprite("cdn.example/dot")->SuffixEquals("v=1"));
    EXPECT_EQ(*Media::GetSprite("https://bucket.example/media/dot.png?v=2").Result()->texture->Pixels(), RedDot());
    EXPECT_THAT(AwaitFailure(*runtime, Media::GetSprite(url, false, true)),
                EndsWith("bucket.example/media/dot.png?v=1"));

    Media::RemoveImage(url);
    EXPECT_FALSE(Media::LoadLocalSprite("cdn.example/dot"));
}

TEST_F(MediaTest, ThePictureQueueMovesOnAfterAFailure) {
    const auto png = RedDot().EncodePng();
    server.Answer("/dot.png", {{png.begin(), png.end()}});
    server.Answer("/text.png", {"no picture"});
    const auto missing = Media::DownloadInPool(server.Url("/missing.png"));
    const auto garbage = Media::DownloadInPool(server.Url("/text.png"));

    const auto picture = Await(*runtime, Media::DownloadInPool(server.Url("/dot.png")));
    EXPECT_EQ(*picture->texture->Pixels(), RedDot());
    EXPECT_EQ(picture->pivot, Vector2(0, 0));
    EXPECT_THROW(missing.Result(), DravixError);
    EXPECT_THROW(garbage.Result(), DravixError);
    EXPECT_EQ(server.Requests().at(2).target, "/dot.png");
}

TEST_F(MediaTest, AJsonFileIsDownloadedOnce) {
    server.Answer("/list.json", {"[]"});
    server.Answer("/rules.json", {R"({"par":1})"});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Await(*runtime, Media::GetJSONFile(server.Url("/rules.json")))["par"].ToInt(), 1);
    }
    EXPECT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(AwaitFailure(*runtime, Media::GetJSONFile(server.Url("/list.json"))),
              "Fail decode text to JSONObject format.");
}

TEST_F(MediaTest, BundlesAreCachedByVersionFromRunToRun) {
    server.Answer("", {kBundle});
    Media::CacheAssetBundle("ui", "b7", Bundle("b7"));
    Restart();
    Media::CacheAssetBundle("music", "a1", nullptr);
    Restart();
    Media::Init();
    EXPECT_THAT(Media::AssetBundleVersions(), ElementsAre(Pair("music", "a1"), Pair("ui", "b7")));

    const auto bundle = Bundle("b7");
    EXPECT_EQ(server.Requests().size(), 1);
    Bundle("b8");
    EXPECT_EQ(CachedFiles().size(), 2);

    Media::CacheAssetBundle("ui", "b7", bundle);
    Media::RemoveAssetBundleVersionName("ui");
    EXPECT_FALSE(bundle->Contains("texts"));
    EXPECT_THAT(CachedFiles(), IsEmpty());
}

TEST_F(MediaTest, GarbageIsNotCachedAndADamagedBundleIsDownloadedAgain) {
    server.Answer("", {kBundle});
    Bundle("1");
    Files::Replace(CachedFiles().at(0), "texts: {Shell");
    EXPECT_TRUE(Bundle("1")->Contains("texts"));

    for (const char* garbage : {"", "<html>", "error: not found"}) {
        server.Answer("", {garbage});
        EXPECT_ANY_THROW(Bundle("2")) << garbage;
    }
    EXPECT_EQ(CachedFiles().size(), 1);
}

TEST_F(MediaTest, NoNameLeadsOutOfTheBundleFolder) {
    server.Answer("", {kBundle});
    dataFolder.Write("precious/file", "text");
    Bundle("1", "/a/../../..");
    for (const std::string name : {"", "../precious", dataFolder.Path().c_str()}) {
        Media::RemoveAssetBundleVersionName(name);
    }
    EXPECT_EQ(CachedFiles().size(), 1);
    EXPECT_EQ(Files::Read(dataFolder.Path() / "precious/file"), "text");
}

TEST_F(MediaTest, ABundleSaysWhetherItHoldsAName) {
    using namespace AssetBundleExtensions;
    const auto bundle = std::make_shared<AssetBundle>(kBundle, "ui");
    std::shared_ptr<ShellStaticData> texts;
    std::shared_ptr<Sprite> sprite;
    ASSERT_TRUE(TryGetObject(*bundle, "texts", texts));
    EXPECT_EQ(texts->Get("greeting"), "hello");
    EXPECT_TRUE(TryGetObject(*bundle, "texts", sprite));
    EXPECT_EQ(sprite, nullptr);
    EXPECT_FALSE(TryGetObject(*bundle, "other", sprite));

    std::optional<AssetBundleRequest> request;
    ASSERT_TRUE(TryGetObjectAsync(bundle, "texts", request));
    EXPECT_TRUE(request->IsPending());
    EXPECT_EQ(Await(*runtime, *request), texts);
    EXPECT_FALSE(TryGetObjectAsync(bundle, "other", request));
}

}  // namespace
