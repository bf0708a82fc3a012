#include <cstdlib>
#include <fstream>

#include "engine/storage/preferences.h"
#include "shell/services/build/fastlane_file_generator.h"
#include "shell/services/build/symbols_manager.h"
#include "shell/services/cache/data_cache.h"
#include "shell/services/cache/data_save.h"
#include "shell/services/cloud/application_controller.h"
#include "shell/services/cloud/application_settings.h"
#include "shell/services/cloud/member_controller.h"
#include "shell/services/cloud/service_addresses.h"
#include "shell/services/cloud/workspace_settings.h"
#include "support/loopback_server.h"
#include "support/services_test.h"

namespace {

using namespace Dravix::Shell;
using namespace testing;
using Testing::Await;
using Testing::AwaitFailure;
namespace Preferences = Engine::Preferences;

class WorkspaceTest : public Testing::ServicesTest {
protected:
    static void UseBackend(const Testing::LoopbackServer& server) {
        server.Trust();
        ServiceAddresses::Instance().backendHost = server.Host();
    }
};

TEST_F(WorkspaceTest, UserDataAndItsKeyListSurviveARestart) {
    DataSave::Instance().Set("k", true);
    DataSave::Instance().Set("damaged", 1);
    EXPECT_THAT(Preferences::GetString("user_data_k"), HasSubstr(R"([{"value":"true"}])"));
    Preferences::SetString("user_data_damaged", R"({"data":[{"val)");
    Restart();

    DataSave& save = DataSave::Instance();
    for (int i = 0; i < 12; ++i) save.Set("later", i);
    EXPECT_EQ(DataCache::GetJSONArray("data_save_key").ToString(), R"(["k","damaged","later"])");
    EXPECT_TRUE(save.Get<bool>("k"));
    EXPECT_EQ(save.Get("damaged", 7), 7);
    EXPECT_THAT([&] { save.Get<int>("missing"); }, ThrowsMessage<UndefinedKeyException>(EndsWith("IS → missing")));
    EXPECT_EQ(save.Get("missing", 7), 7);
    EXPECT_EQ(AwaitFailure(*runtime, save.Push()), "OFFLINE SELECTED");
    save.ClearCache();
    EXPECT_FALSE(save.Exist("k") || save.Exist("later"));
}

TEST_F(WorkspaceTest, PullStoresWhatTheBackendHas) {
    Testing::LoopbackServer server("localhost");
    UseBackend(server);
    server.Answer("/custom_user_data/get", {R"({"status":1,"data":{"custom_user_data":{"a":5,"b":"text"}}})"});
    DataSave::Instance().Set("a", 1);
    Await(*runtime, DataSave::Instance().Pull());
    EXPECT_EQ(server.Requests().at(0).fields.at("containers_id"), R"(["a"])");
    Restart();
    EXPECT_EQ(DataSave::Instance().Get<int>("a"), 5);
    EXPECT_EQ(DataSave::Instance().Get<std::string>("b"), "text");
}

TEST_F(WorkspaceTest, MemberLogsInLoadsTheProfileUpdatesAndIsLoggedOutByAWrongToken) {
    Testing::LoopbackServer server("localhost");
    UseBackend(server);
    server.Answer("/public/member/login", {R"({"status":1,"data":{"token":"t0k"}})"});
    server.Answer("/admin/member/get", {R"({"status":1,"data":{"profile":{"Organizations":[{"Applications":[
        {"slug":"golf","OrganizationSlug":"org"},{"slug":"old","isArchived":true}]},{"slug":"empty"}]}}})"});
    server.Answer("/application/update", {R"({"status":1,"data":{}})"});

    EXPECT_TRUE(Await(*runtime, MemberController::Login("a@b.c", "p&w")));
    EXPECT_FALSE(Await(*runtime, MemberController::Login("a@b.c", "p&w")));
    EXPECT_EQ(Await(*runtime, MemberController::GetProfileAndAddInCache())->Organizations.size(), 2u);
    EXPECT_THAT(server.Requests().at(0).fields, Contains(Pair("password", "p&w")));
    EXPECT_THAT(server.Requests().at(1).fields, IsSupersetOf({Pair("token", "t0k"), Pair("deviceId", "ADMIN_desktop"),
                                                              Pair("withApplications", "true")}));

    const JSONObject change{{"slug", "golf"}, {"OrganizationSlug", "org"}, {"name", "Golf"}};
    EXPECT_FALSE(ApplicationController::SelectApplication("old"));
    EXPECT_EQ(AwaitFailure(*runtime, ApplicationController::UpdateApplication(change)), "No application is selected.");
    ApplicationController::SelectApplication("golf");
    EXPECT_EQ(Await(*runtime, ApplicationController::UpdateApplication(change))->Name, "Golf");
    EXPECT_EQ(server.Requests().at(2).target, "/org.golf/app-admin/application/update");
    EXPECT_EQ(ApplicationController::GetSelectedApplication()->Name, "Golf");

    server.Answer("/admin/member/get", {R"({"status":0,"errors":[{"code":601,"message":"Wrong token"}]})"});
    EXPECT_NE(AwaitFailure(*runtime, MemberController::GetProfile()), "resolved");
    EXPECT_FALSE(MemberController::IsSessionOpen());
    TakeErrors();
}

TEST_F(WorkspaceTest, FormSetsTheAddressAndTheSymbols) {
    WorkspaceSettings& workspace = WorkspaceSettings::Instance();
    EXPECT_THROW(workspace.GetUrl(), std::runtime_error);
    workspace.Save({{"customSymbols", JSONObject{{"OLD", true}}}});
    workspace.Save({{"environment", "LOCAL"}, {"localIP", "10.0.0.2"}, {"customSymbols", JSONObject{{"NEW", true}}}});
    EXPECT_EQ(workspace.GetUrl(), "http://10.0.0.2:3000");
    EXPECT_EQ(workspace.ToJSON().ToString(),
              R"({"environment":"LOCAL","requestTimeout":5000,"customSymbols":["NEW"],"localIP":"10.0.0.2"})");
    EXPECT_THROW(SymbolsManager::Get().AddIndependentSymbols({"TWICE", "TWICE"}), std::invalid_argument);
    EXPECT_EQ(SymbolsManager::Get().ToJSON().ToString(),
              R"({"independentSymbols":{"OLD":false,"NEW":true},"dependentSymbols":{"ENVIRONMENT":"KV_LOCAL"}})");
    EXPECT_THROW(workspace.SetActifSmurf("nobody"), std::runtime_error);
}

TEST_F(WorkspaceTest, ApplicationsAreReadFromTheirTexts) {
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.Set("a", R"({"OrganizationSlug":"A","versionNumber":"1.2.3","buildNumber":4})");
    settings.Set("b", R"({"OrganizationSlug":"B"})");
    settings.Set("broken", R"({"Organ)");
    settings.Set("c", R"({"OrganizationSlug":"A"})");
    EXPECT_THAT(settings.GetOrganizationsSlug(), ElementsAre("A", "B"));
    EXPECT_EQ(settings.GetApplication("b")->ToString(),
              R"({"OrganizationSlug":"B","versionNumber":"1.0.0","buildNumber":0,"isArchived":false,)"
              R"("storeConfig":{},"modules":{}})");

    const auto app = settings.GetApplications("A").at(0);
    EXPECT_EQ(app->GetAndroidVersionCode(), 1020304);
    for (const char* version : {"1.2", "1.2.3.4", "1.x.3", "1.2.", "9999.0.0"}) {
        app->VersionNumber = version;
        EXPECT_ANY_THROW(app->GetAndroidVersionCode()) << version;
    }
}

TEST_F(WorkspaceTest, ReleaseFilesAreFilledPrivateAndLogNoPassword) {
    namespace fs = std::filesystem;
    const auto readPrivate = [](const fs::path& path) {
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        std::string text;
        std::getline(std::ifstream(path), text, '\0');
        EXPECT_THAT(text, Not(HasSubstr("{{")));
        return text;
    };
    Application app;
    app.Init({{"name", "Bob's"}, {"slug", "golf"}, {"storeConfig", JSONObject{{"androidKeystorePassword", "key$1"}}}});
    setenv("ANDROID_STORE_PASSWORD", "sesame", 1);
    FastlaneFileGenerator::CreateFastFile(app, "main", dataFolder.Path() / "new/Fastfile", "Release/Fastfile");
    unsetenv("ANDROID_STORE_PASSWORD");
    EXPECT_THAT(readPrivate(dataFolder.Path() / "new/Fastfile"),
                AllOf(HasSubstr(R"('Bob\'s')"), HasSubstr("alias' => 'golf'"), HasSubstr("key.password' => 'key$1'"),
                      HasSubstr("store.password' => 'sesame'")));
    EXPECT_THAT(TakeInfos(), Each(Not(AnyOf(HasSubstr("key$1"), HasSubstr("sesame")))));

    dataFolder.Write("Appfile", "an older one that all can read");
    FastlaneFileGenerator::CreateAppFile({"app", "apple", "itc", "team"}, dataFolder.Path() / "Appfile",
                                         "Release/Appfile");
    EXPECT_THAT(readPrivate(dataFolder.Path() / "Appfile"), HasSubstr("itc_team_id('itc')"));
}

}  // namespace
