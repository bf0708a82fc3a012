#include "engine/render/bitmap_texture.h"
#include "engine/render/sprite.h"
#include "shell/services/web/http_client_manager.h"
#include "shell/services/web/web_request.h"
#include "support/loopback_server.h"
#include "support/services_test.h"

namespace {

using namespace Dravix::Shell;
using namespace Dravix::Shell::WebRequest;
using namespace Testing;
using namespace testing;

class WebTest : public ServicesTest {
protected:
    LoopbackServer server;
};

TEST_F(WebTest, PostsEachMemberAsAField) {
    server.Answer("/form", {R"({"saved": 2})"});
    const JSONObject parameters{{"z", 1}, {"b", true}, {"c", JSONObject{{"d", "e"}}}};
    EXPECT_EQ(Await(*runtime, PostRequest(server.Url("/form"), parameters))["saved"].ToInt(), 2);
    Await(*runtime, PostRequest(server.Url("/form")));

    EXPECT_EQ(server.Requests().at(0).body, "z=1&b=True&c=%7B%22d%22%3A%22e%22%7D");
    EXPECT_EQ(server.Requests().at(1).body, "Fill=Empty");
}

TEST_F(WebTest, PostsAFileAsMultipart) {
    server.Answer("/form");
    dataFolder.Write("notes.json", "[1]");
    const std::string folder = dataFolder.Path();
    Await(*runtime, PostRequest(server.Url("/form"), {{"a", "b"}}, 5, FormFile(folder + "/notes.json")));

    const ServedRequest request = server.Requests().at(0);
    EXPECT_THAT(request.fields, ElementsAre(Pair("a", "b")));
    EXPECT_EQ(request.files.at("file"), (ServedRequest::File{"notes.json", "text/json", "[1]"}));

    EXPECT_THAT(AwaitFailure(*runtime, PostRequest(server.Url("/form"), {}, 5, FormFile(folder + "/gone.png"))),
                HasSubstr("gone.png"));
    EXPECT_EQ(server.Requests().size(), 1);

    const std::pair<const char*, const char*> types[] = {{"pack.assetbundle", "text"},
                                                         {"notes.txt", "application/octet-stream"}};
    for (const auto& [name, type] : types) {
        Await(*runtime, PostRequest(server.Url("/form"), {}, 5, FormFile(Engine::Bytes{'x'}, name)));
        EXPECT_EQ(server.Requests().back().files.at("file"), (ServedRequest::File{name, type, "x"}));
    }
}

TEST_F(WebTest, ASpriteBecomesThePngOfItsOwnRegion) {
    Engine::Bitmap atlas({4, 2});
    atlas.SetPixel(3, 1, {1, 0, 0, 1});
    const Engine::Rect region{{2, 0}, {4, 2}};
    const FormFile file(Engine::Sprite(std::make_shared<Engine::BitmapTexture>(atlas), region), "icon.png");

    EXPECT_EQ(file.MimeType, "image/png");
    EXPECT_EQ(Engine::Bitmap::Decode(file.Bytes.value()), atlas.Cropped(region));
}

TEST_F(WebTest, ErrorStatusesAndGarbageReject) {
    server.Answer("/garbage", {"<html>Sign in to this network</html>"});
    // A network's sign-in page, whose style sheet the tree alone would read as an object.
    server.Answer("/portal", {"<html><style>body{margin:0}</style><a href=\"/login\">Sign in</a></html>"});
    server.Answer("/scalar", {"true"});
    server.Answer("/empty", {""});
    server.Answer("/list", {"[1]"});
    server.Answer("/gone", {R"({"reason": "gone"})", 404});

    EXPECT_EQ(AwaitFailure(*runtime, PostRequest(server.Url("/gone"))), "HTTP status 404");
    EXPECT_EQ(Await(*runtime, GetRequest(server.Url("/gone")))["reason"].Value(), "gone");
    EXPECT_EQ(AwaitFailure(*runtime, GetRequest(kRefusingUrl)), "Cannot connect to destination host");
    for (const char* path : {"/garbage", "/portal"}) {
        EXPECT_THROW(Await(*runtime, GetRequest(server.Url(path))), JSONParseError) << path;
        EXPECT_THROW(Await(*runtime, PostRequest(server.Url(path))), JSONParseError) << path;
    }
    EXPECT_EQ(AwaitFailure(*runtime, DownloadJSON(server.Url("/garbage"))),
              "Can't parse content at url : " + server.Url("/garbage"));

    EXPECT_TRUE(Await(*runtime, PostRequest(server.Url("/empty"))) == nullptr);
    EXPECT_TRUE(Await(*runtime, PostRequest(server.Url("/scalar"))) == nullptr);
    EXPECT_TRUE(Await(*runtime, DownloadJSON(server.Url("/list"))) == nullptr);
    EXPECT_EQ(Await(*runtime, GetRequest(server.Url("/list"))).ToString(), "[1]");
}

TEST_F(WebTest, QueryStringsAreEncoded) {
    const JSONObject query{{"c", "d&e=f"}, {"a b", 2}};
    EXPECT_EQ(BuildQueryString("http://h/p", query), "http://h/p?c=d%26e%3Df&a%20b=2");
    EXPECT_EQ(BuildQueryString("http://h/p?", query), "http://h/p?c=d%26e%3Df&a%20b=2");
    EXPECT_EQ(BuildQueryString("http://h/p?x=1", query), "http://h/p?x=1&c=d%26e%3Df&a%20b=2");
}

TEST_F(WebTest, QueuedPostsLeaveOneAtATimeAndOutliveAFailure) {
    server.Answer("/first", {.body = "one", .manner = Reply::Manner::Held});
    server.Answer("/last", {.body = "three", .status = 500});
    auto& client = HttpClientManager::Instance();
    Engine::HttpHeaders headers{{"Authorization", "Bearer abc"}};

    const auto first = client.PostJsonAsync(server.Url("/first"), "[1]", &headers);
    const auto refused = client.PostJsonAsync(kRefusingUrl, "[2]");
    const auto last = client.PostAsync(server.Url("/last"), {"text/plain", "3"});
    EXPECT_THAT(headers, Contains(Pair("Accept", "application/json")));

    // A request that passes the queue by is answered, while those in the queue have not left.
    RunUntil(*runtime, [this] { return !server.Requests().empty(); });
    AwaitFailure(*runtime, GetRequest(server.Url("/aside")));
    EXPECT_EQ(server.Requests().size(), 2);
    EXPECT_TRUE(refused.IsPending());

    server.Release();
    EXPECT_EQ(Await(*runtime, last).status, 500);
    EXPECT_EQ(last.Result().body, "three");
    EXPECT_EQ(first.Result().body, "one");
    EXPECT_THROW(refused.Result(), Engine::HttpError);

    const ServedRequest request = server.Requests().front();
    EXPECT_EQ(request.body, "[1]");
    EXPECT_THAT(request.headers, IsSupersetOf({Pair("Authorization", "Bearer abc"), Pair("Accept", "application/json"),
                                               Pair("Content-Type", "text/plain; charset=utf-8")}));
    EXPECT_EQ(Await(*runtime, client.PostJsonAsync(server.Url("/last"), "[4]")).body, "three");
}

}  // namespace
