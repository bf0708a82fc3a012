/*
 * Runs the shell's services against a loopback server and checks what they send, log, cache and
 * reject. A test sets the server's replies, makes requests through RequestHandler, DataLoader, SDK
 * or SmurfController, and then reads the targets and forms the server received. An admin request
 * needs a session opened by LogIn beforehand. Requests that failed without a network are kept in
 * the preferences as a pool, which a later run flushes, so several tests restart between filling
 * the pool and looking at it. Promises are awaited on the runtime, and where Result() is called
 * directly, the answer must be there without waiting.
 */
#include "engine/storage/preferences.h"
#include "shell/core/log/console_tag_enabler_object.h"
#include "shell/core/log/shell_log.h"
#include "shell/core/singletons/shell_static_data.h"
#include "shell/services/cache/data_cache.h"
#include "shell/services/cloud/application_controller.h"
#include "shell/services/cloud/member_controller.h"
#include "shell/services/cloud/service_addresses.h"
#include "shell/services/cloud/smurf_controller.h"
#include "shell/services/requests/data_loader.h"
#include "shell/services/requests/request_handler.h"
#include "shell/services/requests/sdk.h"
#include "support/loopback_server.h"
#include "support/services_test.h"

namespace {

using namespace Dravix::Shell;
using namespace Testing;
using namespace testing;
using RequestHandler::Post;
using RequestHandler::PostAsAdmin;

// A record that a refresh can change in place: IsSame finds its counterpart by name alone, and
// Update then takes over the price. Whoever holds the old pointer sees the new price.
struct Hat final : JSONBasedClass {
    std::string name;
    int price = 0;

    void Init(const JSONObject& json) override {
        name = json["name"].Value();
        price = json["price"].ToInt();
    }
    JSONObject ToJSON() const override { return {{"name", name}, {"price", price}}; }
    bool IsSame(const JSONBasedClass& other) const override { return name == dynamic_cast<const Hat&>(other).name; }
    bool Update(const JSONBasedClass& other) override {
        price = dynamic_cast<const Hat&>(other).price;
        return true;
    }
};

// The data is pasted in as raw JSON, so it has to be valid JSON text itself.
Reply Success(const std::string& data = "{}") {
    return {R"({"status":1,"data":)" + data + "}"};
}

// The first of the two errors carries the code under test, and the tests expect that one to be
// reported. The second has no message.
Reply Failure(int code) {
    return {R"({"status":0,"errors":[{"code":)" + std::to_string(code) + R"(,"message":"No."},{"code":1}]})"};
}

/// A run whose backend and identities service are one server.
class BackendTest : public ServicesTest {
protected:
    void Configure() override {
        ServicesTest::Configure();
        server.Trust();
        ServiceAddresses::Instance().backendHost = server.Host();
        ServiceAddresses::Instance().identitiesUrl = server.Url("/identities");
    }

    static void LogIn(const char* token = "s3cret") {
        MemberController::SESSIONS().at(ENVIRONMENT::PRODUCTION).Open({{"token", token}});
    }

    // Gives 0 when the promise resolves and the error's code when it is rejected with a
    // DravixError. An exception of another type passes through and fails the test.
    template <class T>
    int CodeOf(const Engine::Promise<T>& promise) {
        try {
            Await(*runtime, promise);
            return 0;
        } catch (const DravixError& error) {
            return static_cast<int>(error.Code);
        }
    }

    std::vector<std::string> Targets() const {
        std::vector<std::string> targets;
        for (const ServedRequest& request : server.Requests()) targets.push_back(request.target);
        return targets;
    }

    /// Makes the loads with no network, and then starts a run that has one.
    void PoolAndRestart(std::vector<LoadRequest> loads) {
        // The unknown host makes the loads fail as they would without a network, and poolRequest
        // has them stored for later. After the restart the requests reach the server again.
        ServiceAddresses::Instance().backendHost = kUnknownHost;
        for (LoadRequest& load : loads) {
            load.poolRequest = true;
            EXPECT_EQ(AwaitFailure(*runtime, DataLoader::GetInternetObject(load)), "Cannot resolve destination host");
        }
        TakeErrors();
        RestartHard();
    }

    static std::string StoredPool() { return Engine::Preferences::GetString("POOLED_REQUESTS"); }

    LoopbackServer server{"localhost"};
};

TEST_F(BackendTest, TheUrlAndTheFormFollowTheSelectedApplication) {
    server.Answer("", {R"({"status":1})"});
    const APIResponse response = Await(*runtime, Post("/scores", {{"best", 3}}));
    // A reply that has nothing but a status is filled up with empty data and an empty error list.
    EXPECT_EQ(response.ToJSON().ToString(), R"({"data":{},"status":1,"errors":[]})");

    ApplicationController::CacheApp(
        JSONObject{{"slug", "app"}, {"OrganizationSlug", "org"}, {"versionNumber", "1.2.3"}}, true, false);
    Await(*runtime, Post("/signed/scores"));
    Await(*runtime, Post(server.Url("/whole")));
    LogIn();
    Await(*runtime, PostAsAdmin({.route = "/admin/a", .target = {.useAppSlug = false}}));
    Await(*runtime, PostAsAdmin({.route = "/admin/b", .target = {server.Url("/other"), false, false}}));
    Await(*runtime, SDK::Ping());

    // Without an application the path begins with /api, and with one it begins with org.app. A
    // full address is used as it stands. Leaving out the application's slug gives /org, and
    // leaving out both parts gives /api again, here below the given /other.
    EXPECT_THAT(Targets(), ElementsAre("/api/scores", "/org.app/signed/scores", "/whole", "/org/admin/a",
                                       "/other/api/admin/b", "/"));
    const auto requests = server.Requests();
    EXPECT_EQ(requests.at(0).body, "best=3&language=en&device=android");
    // app_version comes from the cached application. The last three digits of the timestamp are
    // left open, because the clock moves on while requests run.
    EXPECT_THAT(requests.at(1).body,
                MatchesRegex("timestamp=1748779200[0-9]{3}&app_version=1.2.3&language=en&device=android"));
    EXPECT_EQ(requests.at(3).body, "device=editor&deviceId=ADMIN_desktop&token=s3cret");
}

TEST_F(BackendTest, AWrongTokenLogsOutOnlyOnAnAdminRequest) {
    server.Answer("", Failure(601));
    LogIn();
    // The same code, 601, leaves the session open after a plain request and closes it after an
    // admin one.
    EXPECT_EQ(CodeOf(Post("/a")), 601);
    EXPECT_TRUE(MemberController::IsSessionOpen());
    EXPECT_EQ(CodeOf(PostAsAdmin({"/admin/a"})), 601);
    EXPECT_FALSE(MemberController::IsSessionOpen());

    // Without a session the admin request is rejected before it is sent, so the server has still
    // seen two requests.
    EXPECT_EQ(CodeOf(PostAsAdmin({"/admin/a"})), 607);
    EXPECT_EQ(Targets().size(), 2);
}

TEST_F(BackendTest, RepliesThatAreNoEnvelopeAreLoggedAndReject) {
    // The replies are an empty body, an array, text that is no JSON, a failure without errors, and
    // a good envelope under HTTP status 503. Each must reject with the same message that it logs.
    for (const Reply& reply : {Reply{""}, {"[1]"}, {"oops"}, {R"({"status":0})"}, {R"({"status":1})", 503}}) {
        server.Answer("", reply);
        const std::string failure = AwaitFailure(*runtime, Post("/a"));
        EXPECT_THAT(TakeErrors(), ElementsAre("[web]: [POST][<--][" + server.Url("/api/a") + "] ERROR : " + failure));
    }
}

TEST_F(BackendTest, AResponseReadsAsText) {
    // There is no status here, which reads as ERROR. Code 601 has a name and is printed with it,
    // while 5 has none and stays a number. The missing message is printed as empty text.
    const auto json = JSON::Parse(R"({"data":{"new_user":true},"errors":[{"code":601,"message":"a"},{"code":5}]})");
    const LoginResponse response((APIResponse(json.AsObject())));
    EXPECT_TRUE(response.IsNewUser);
    EXPECT_EQ(response.ToString(),
              "Status : ERROR\nData : {\"new_user\":true}\n"
              "Errors : [\tCode : WRONG_TOKEN\n\tMessage : a\n\tCode : 5\n\tMessage : \n]");
}

TEST_F(BackendTest, NoSecretReachesTheLog) {
    ShellLog::consoleTagEnablerObject().SetAllTags(true);
    server.Answer("", Success(R"({"apps":[{"name":"shown","store":{"androidKeystorePassword":"s3cret"}}]})"));
    LogIn();
    // The values to be masked sit at different depths: inside a nested object, inside a text that
    // is itself JSON, in the session's token and in the reply.
    const JSONObject parameters{{"deep", JSONObject{{"Password", "s3cret"}}}, {"text", R"({"token":"s3cret"})"}};
    const JSONArray apps = Await(*runtime, DataLoader::GetJSONArray({.route = "/admin/apps",
                                                                     .dataKey = "apps",
                                                                     .parameters = parameters,
                                                                     .cacheKey = "apps",
                                                                     .adminUse = true}));

    const auto lines = TakeInfos();
    EXPECT_THAT(lines, Each(Not(HasSubstr("s3cret"))));
    EXPECT_THAT(lines, Contains(AllOf(HasSubstr("[POST][-->]"), HasSubstr(R"("token":"***")"))));
    EXPECT_THAT(lines, Contains(AllOf(HasSubstr("[POST][<--]"), HasSubstr("shown"))));
    // Masking touches the log alone. The caller gets the reply whole, the server gets the form
    // whole, and the session's token is not added to the caller's parameters.
    EXPECT_THAT(apps.ToString(), HasSubstr("s3cret"));
    EXPECT_EQ(server.Requests().at(0).fields.at("deep"), R"({"Password":"s3cret"})");
    EXPECT_FALSE(parameters.Has("token"));
}

TEST_F(BackendTest, TheLoaderSendsOnlyAdminAndPublicRequests) {
    // The route is neither an admin nor a public one, so it is refused without being sent.
    // Although poolRequest is set, it is not pooled either.
    const LoadRequest load{.route = "/custom_user_data/send", .cacheKey = "kept", .poolRequest = true};
    EXPECT_EQ(AwaitFailure(*runtime, DataLoader::GetOne<APIResponse>(load)), "OFFLINE SELECTED");
    EXPECT_EQ(AwaitFailure(*runtime, DataLoader::GetMap<Hat>(load)), "SETUP NO INTERNET");

    // The cache is asked before the route is judged, so a cached record is still served.
    DataCache::CacheOne("kept", JSONExtensions::ConvertInto<Hat>({{"price", 4}}));
    EXPECT_EQ(DataLoader::GetOne<Hat>(load).Result()->price, 4);
    EXPECT_THAT(Targets(), IsEmpty());
    EXPECT_EQ(StoredPool(), "");
}

TEST_F(BackendTest, StaleDataIsServedWhileItRefreshes) {
    const LoadRequest load{.route = "/public/hats", .dataKey = "hats", .cacheKey = "hats", .nbCacheTime = 1};
    server.Answer("", Success(R"({"hats":[{"name":"cap","price":1}]})"));
    Await(*runtime, DataLoader::GetList<Hat>(load));
    EXPECT_EQ(DataLoader::GetList<Hat>(load).Result().size(), 1);

    // The lifetime of 1 counts as an hour here, and 3601 seconds is one second more.
    runtime->PassTime(3601);
    Restart();
    server.Answer("", Success(R"({"hats":[{"name":"fez","price":9},{"name":"cap","price":2}]})"));
    // The expired list is returned at once with the old price, and the same call starts the
    // refresh.
    const auto cap = DataLoader::GetList<Hat>(load).Result().at(0);
    EXPECT_EQ(cap->price, 1);

    RunUntil(*runtime, [] { return DataCache::GetList<Hat>("hats").has_value(); });
    // fez is new and now comes first. cap is the very object handed out earlier, matched by its
    // name and updated to price 2.
    EXPECT_THAT(DataLoader::GetList<Hat>(load).Result(), ElementsAre(_, cap));
    EXPECT_EQ(cap->price, 2);
    EXPECT_EQ(Targets().size(), 2);
}

TEST_F(BackendTest, StaticDataStandsInUntilTheBackendAnswers) {
    ShellStaticData::Instance().Set("list", R"([{"price":1}])");
    ShellStaticData::Instance().Set("map", R"({"cap":{"price":1}})");
    server.Answer("", Success(R"({"list":[{"price":2}],"map":{"cap":{"price":2}}})"));
    const auto load = [](const char* key) {
        return LoadRequest{.route = "/public/hats", .dataKey = key, .cacheKey = key, .pathInStreamingAssets = key};
    };

    EXPECT_EQ(DataLoader::GetList<Hat>(load("list")).Result().at(0)->price, 1);
    EXPECT_EQ(DataLoader::GetMap<Hat>(load("map")).Result().at("cap")->price, 1);
    // The condition asks for both keys again and again, yet one request per key is sent: loads
    // that are under way or already cached start no further one.
    RunUntil(*runtime, [&] {
        return DataLoader::GetList<Hat>(load("list")).Result().at(0)->price == 2 &&
               DataLoader::GetMap<Hat>(load("map")).Result().at("cap")->price == 2;
    });
    EXPECT_EQ(Targets().size(), 2);

    // A reset passes both over, and a reply of the wrong shape leaves the cache as it was.
    LogIn();
    // forceReset skips both the cached list and the static one, so the caller gets the failure
    // instead of older data.
    LoadRequest reset = load("list");
    reset.adminUse = reset.forceReset = true;
    server.Answer("", Success(R"({"list":"none"})"));
    EXPECT_THAT(AwaitFailure(*runtime, DataLoader::GetList<Hat>(reset)), HasSubstr("no list"));
    EXPECT_EQ(DataCache::GetOne<Hat>("list")->price, 2);
    EXPECT_EQ(AwaitFailure(*runtime, DataLoader::GetList<Hat>({"/public/hats"})), "dataKey should be defined");
}

TEST_F(BackendTest, PooledRequestsSurviveARestartWithoutTheirToken) {
    LogIn();
    PoolAndRestart({{.route = "/admin/a", .parameters = {{"n", 1}}, .adminUse = true}, {"/public/b"}});
    // The session's token is left out of the stored request. It is added when the request is sent,
    // so the server later sees the newer one.
    EXPECT_THAT(StoredPool(), AllOf(HasSubstr("/admin/a"), HasSubstr("/public/b"), Not(HasSubstr("s3cret"))));

    server.Answer("", Success());
    LogIn("newer");
    // Start-up, the explicit flush and InitServices overlap here, and still each pooled request
    // reaches the server once.
    const auto startUp = SDK::Init(true, false, false);
    EXPECT_TRUE(SDK::Init(false, false, false).IsResolved());
    const auto flush = DataLoader::FlushRequestsPool(false);
    EXPECT_TRUE(Await(*runtime, SDK::InitServices()));

    EXPECT_TRUE(startUp.IsResolved() && flush.IsResolved());
    EXPECT_THAT(Targets(), ElementsAre("/api/admin/a", "/api/public/b"));
    EXPECT_THAT(server.Requests().at(0).fields, IsSupersetOf({Pair("n", "1"), Pair("token", "newer")}));
    EXPECT_THAT(StoredPool(), StartsWith(R"({"data":[],)"));
}

TEST_F(BackendTest, AFlushDropsWhatIsDoneAndStopsAtWhatIsNot) {
    LogIn();
    // The restart leaves no session open, so the admin request is dropped unsent. The reply 702
    // counts as done and removes its request, while 500 ends the flush and keeps the request in
    // the pool.
    PoolAndRestart({{.route = "/admin/logged-out", .adminUse = true}, {"/public/done"}, {"/public/denied"}});
    server.Answer("/done", Failure(702));
    server.Answer("/denied", Failure(500));

    EXPECT_EQ(CodeOf(DataLoader::FlushRequestsPool(false)), 500);
    Restart();
    // Start-up flushes the pool again and meets the same 500, which accounts for the second
    // /denied, but it succeeds all the same.
    EXPECT_TRUE(Await(*runtime, SDK::Init(true, false, false)).IsSuccess());
    EXPECT_THAT(Targets(), ElementsAre("/api/public/done", "/api/public/denied", "/api/public/denied"));
    EXPECT_THAT(StoredPool(), StartsWith(R"({"data":[{"route":"/public/denied")"));
}

TEST_F(BackendTest, AFlushTakesNothingPastTheOfflineGateAndMayItselfStartTheSdk) {
    // One entry is no object and two have routes that may not be sent. They are discarded, so the
    // pool ends up empty after a single request.
    const char* stored = R"(["damaged",{"route":"/scores"},{"route":"/public/scores"},{"route":"/user"}])";
    DataCache::CacheJSONArray("POOLED_REQUESTS", JSON::Parse(stored).AsArray());
    Restart();
    server.Answer("", Success());
    EXPECT_TRUE(Await(*runtime, DataLoader::FlushRequestsPool(false)));
    EXPECT_THAT(Targets(), ElementsAre("/api/public/scores"));
    EXPECT_THAT(StoredPool(), StartsWith(R"({"data":[],)"));
}

TEST_F(BackendTest, IdentitiesAreLoadedOnce) {
    LogIn();
    server.Answer("", Success(R"({"smurves":[{"name":"A","status":"3","platform":2,"git_branch":"b"},{"name":"B"}]})"));
    const auto first = SmurfController::Init();
    // The second Init joins the load that is already running, so the server sees one request and
    // both promises resolve.
    Await(*runtime, SmurfController::Init());
    EXPECT_TRUE(first.IsResolved());

    const auto smurves = SmurfController::GetAll(false).Result();
    // The status arrives as the text "3" and the platform as the number 2. Both are written out as
    // names, and those names can be read back in.
    const std::string written = R"({"name":"A","status":"READY","platform":"ANDROID","git_branch":"b"})";
    EXPECT_EQ(smurves.at(0)->ToString(), written);
    EXPECT_EQ(JSONExtensions::ConvertInto<Smurf>(smurves[0]->ToJSON())->ToString(), written);
    EXPECT_EQ(smurves.at(1)->ToString(), R"({"name":"B","status":"DRAFT","platform":"NONE"})");
    EXPECT_THAT(Targets(), ElementsAre("/identities/dravix/org-admin/smurves/get/all"));

    // A reply without a smurves list counts as an empty list and not as a failure.
    server.Answer("", Success());
    EXPECT_THAT(Await(*runtime, SmurfController::Refresh()), IsEmpty());
}

TEST_F(BackendTest, AFailedFirstLoadOfIdentitiesStaysFailedButTheListCanBeAskedFor) {
    EXPECT_EQ(CodeOf(SmurfController::GetAll(false)), 607);
    LogIn();
    server.Answer("", Success(R"({"smurves":[{"name":"A"}]})"));
    // Init keeps the failure from before the login, but GetAll(false) has no list to return and
    // therefore loads anew.
    EXPECT_EQ(CodeOf(SmurfController::Init()), 607);
    EXPECT_EQ(Await(*runtime, SmurfController::GetAll(false)).size(), 1);
}

TEST_F(BackendTest, AnApplicationsSlugCannotChangeThePath) {
    LogIn();
    server.Answer("", Success(R"({"smurf":{"smurf_id":"7"}})"));
    // The slash and the question mark are percent-encoded, so the slug stays a single part of the
    // path and can't start a query.
    EXPECT_EQ(Await(*runtime, SmurfController::GetAppSmurf("a/../b?", PLATFORM::IOS))->Id, "7");
    Await(*runtime, SmurfController::Set("7", "golf", PLATFORM::ANDROID));
    Await(*runtime, SmurfController::Choose("golf", PLATFORM::BOTH));

    EXPECT_THAT(Targets(), ElementsAre("/identities/dravix.a%2F..%2Fb%3F/app-admin/app_version/get/smurf",
                                       "/identities/dravix.golf/app-admin/app_version/set/smurf",
                                       "/identities/dravix.golf/app-admin/app_version/choose/smurf"));
    EXPECT_THAT(server.Requests().at(0).body, StartsWith("platform=ios&entityId=a%2F..%2Fb%3F&"));
    EXPECT_THAT(server.Requests().at(1).body, StartsWith("smurf_id=7&platform=android&"));
}

}  // namespace
