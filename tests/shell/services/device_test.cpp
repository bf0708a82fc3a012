#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "shell/core/log/console_tag_enabler_object.h"
#include "shell/core/log/shell_log.h"
#include "shell/core/text/dravix_encryption.h"
#include "shell/services/cache/data_cache.h"
#include "shell/services/cache/data_save.h"
#include "shell/services/cloud/service_addresses.h"
#include "shell/services/device/device_identifier_manager.h"
#include "shell/services/device/dravixer_checker.h"
#include "shell/services/device/environment_checker.h"
#include "shell/services/device/online_logger.h"
#include "shell/services/device/shared_data.h"
#include "shell/services/device/user_data_infos.h"
#include "support/loopback_server.h"
#include "support/services_test.h"

namespace {

using namespace Dravix::Shell;
using namespace Engine;
using namespace testing;
using Platform::InstallMode;
using Ids = std::vector<OnlineLogger::SessionId>;

class DeviceTest : public Testing::ServicesTest {};

TEST_F(DeviceTest, StaffIsKnownByBundleIdInstallOrAccount) {
    struct Case {
        const char* bundleId;
        InstallMode mode;
        const char* account;
        bool isStaff;
    };
    using enum InstallMode;
    const Case cases[] = {{"a.b", Store, "", false},       {"a.ota", Store, "", true},  {"ota", Store, "", true},
                          {"a.ota.b", Store, "", false},   {"a.OTA", Store, "", false}, {"a.iota", Store, "", false},
                          {"a", DeveloperBuild, "", true}, {"a", AdHoc, "", true},      {"a", Editor, "", true},
                          {"a", Enterprise, "", false},    {"a", Unknown, "", false},   {"a", Store, "ann", true},
                          {"a", Store, "an", false}};
    WriteContent("resources/IsDravixer/IsDravixerSettings.yaml", "IsDravixerAsset: {DravixerGameAccounts: [ann, '']}");
    for (const Case& test : cases) {
        device->bundleId = test.bundleId;
        device->installMode = test.mode;
        EXPECT_EQ(DravixerChecker::IsDravixer(test.account), test.isStaff) << "case " << &test - cases;
    }
    DravixerChecker::Settings().EnforceAndroid = true;
    EXPECT_TRUE(DravixerChecker::IsDravixer());
}

TEST_F(DeviceTest, OnlyAnEnforcedBuildShowsTheOverlayAndKeepsIt) {
    DravixerChecker::OnGameStartStatic();
    EXPECT_THAT(Scenes::FindAll<Canvas>(), IsEmpty());
    DravixerChecker::Settings().EnforceAndroid = true;
    DravixerChecker::OnGameStartStatic();
    WriteContent("scenes/other.yaml", "[]");
    Scenes::Load("other");
    EXPECT_THAT(Scenes::FindAll<Canvas>(), SizeIs(1));
}

TEST_F(DeviceTest, EnvironmentPanelDropsInAfterASecondAndGoesWhenClosed) {
    const Engine::Ref<SceneObject> panel = &Template<>("resources/Environment/EnvironmentPanel").Instantiate();
    const RectTransform& card = panel->Children().front()->RequireComponent<RectTransform>();
    EnvironmentChecker::DisplayWarning().Start({});
    RunSeconds(0.9);
    EXPECT_GT(card.WorldBounds().min.y, 960);
    RunSeconds(1);
    EXPECT_LT(card.WorldBounds().max.y, 960);
    panel->GetComponentInChildren<Button>()->onClick.Raise();
    RunSeconds(0.9);
    EXPECT_GT(card.WorldBounds().min.y, 960);
    RunSeconds(0.2);
    EXPECT_FALSE(panel);

    EnvironmentCheckerBehaviour::OnClose();
    EnvironmentChecker::DisplayWarning().Start({});
    RunSeconds(1.1);
}

TEST_F(DeviceTest, FirstVersionOutlastsAnUpdate) {
    EXPECT_TRUE(UserDataInfos::Instance().IsFirstSession);
    WriteContent("resources/Device/DeviceFacts.yaml", "DesktopDevice: {appVersion: 2.0.0}");
    Restart();
    ASSERT_EQ(device->AppVersion(), "2.0.0");
    EXPECT_FALSE(UserDataInfos::Instance().IsFirstSession);
    EXPECT_EQ(DataCache::GetValue("FIRST_VERSION_PLAYED_BY_USER").Value(), "1.0.0");
}

TEST_F(DeviceTest, NothingIsSharedEvenWithThePermission) {
    EXPECT_FALSE(DeviceIdentifierManager::Instance().CanUseLocalStorage());
    device->permissions = {"android.permission.WRITE_EXTERNAL_STORAGE"};
    EXPECT_TRUE(DeviceIdentifierManager::Instance().CanUseLocalStorage());
    EncryptionSettings::Instance().passPhrase = std::string(32, 'x');
    SharedData::SetString("key", "value");
    EXPECT_FALSE(SharedData::GetString("key"));
    EXPECT_FALSE(DeviceIdentifierManager::GetDeviceIdentifier());
    EXPECT_THAT(TakeWarnings(), SizeIs(1));
}

class OnlineLoggerTest : public Testing::ServicesTest {
protected:
    void StartStaffRun(const std::string& serviceUrl = {}) {
        Restart();
        device->installMode = InstallMode::DeveloperBuild;
        ServiceAddresses::Instance().logServiceUrl = serviceUrl;
        OnlineLogger::InstantiateOnGameStart();
    }

    bool AwaitUpload() {
        std::optional<bool> outcome;
        const LifetimeSource listening;
        OnlineLogger::Instance().LogsSent.Add(listening.Get(), [&](const JSONObject&, bool sent) { outcome = sent; });
        Testing::RunUntil(*runtime, [&] { return outcome.has_value(); });
        return *outcome;
    }

    static Ids StoredIds() { return DataSave::Instance().Get<Ids>("OnlineLogger_IdStore", {}); }
};

TEST_F(OnlineLoggerTest, StoreInstallRecordsNothing) {
    OnlineLogger::InstantiateOnGameStart();
    Log::Info("a line");
    EXPECT_FALSE(Preferences::HasKey("key_for_keys"));
}

TEST_F(OnlineLoggerTest, RunIsKeptUntilALaterStartUploadsIt) {
    Testing::LoopbackServer server;
    StartStaffRun(server.Url());
    Log::Warning("a \"quoted\" line");
    const std::string key = OnlineLogger::Instance().GetCurrentLogsKey();

    StartStaffRun(server.Url());
    EXPECT_FALSE(AwaitUpload());
    EXPECT_THAT(TakeWarnings(), Contains(StartsWith("[Online Logger] Failed to send log with id 1748779200000 to ")));
    EXPECT_TRUE(DataCache::HasDataKey(key));
    DataCache::RemoveOne(OnlineLogger::Instance().GetCurrentLogsKey());

    server.Answer("/api/public/logs/save");
    StartStaffRun(server.Url());
    EXPECT_TRUE(AwaitUpload());
    EXPECT_FALSE(DataCache::HasDataKey(key));
    EXPECT_THAT(StoredIds(), SizeIs(1));
    ASSERT_THAT(server.Requests(), SizeIs(2));
    EXPECT_THAT(
        server.Requests()[1].fields,
        ElementsAre(Pair("logs", R"([{"log":"a \"quoted\" line","deviceId":"desktop","deviceName":"Desktop",)"
                                 R"("service":"com.dravix.holmira","date":"2025-06-01T12:00:00.0000000Z","type":"app",)"
                                 R"("logType":"warning","stackTrace":"unavailable","env":"prod"}])")));
}

TEST_F(OnlineLoggerTest, OnlyAnAnswerOfJsonOrNothingCountsAsSent) {
    Testing::LoopbackServer server;
    server.Answer("/api/public/logs/save", {"<html><style>body{margin:0}</style>Sign in to this network</html>"});
    StartStaffRun(server.Url());
    Log::Info("a line");
    const std::string key = OnlineLogger::Instance().GetCurrentLogsKey();

    StartStaffRun(server.Url());
    EXPECT_FALSE(AwaitUpload());
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(MatchesRegex("\\[Online Logger\\] Failed to send log with id 1748779200000 to "
                                         ".*/api/public/logs/save : The answer is not JSON")));
    ASSERT_TRUE(DataCache::HasDataKey(key));
    DataCache::RemoveOne(OnlineLogger::Instance().GetCurrentLogsKey());

    server.Answer("/api/public/logs/save", {R"("saved")"});
    StartStaffRun(server.Url());
    EXPECT_TRUE(AwaitUpload());
    EXPECT_FALSE(DataCache::HasDataKey(key));
    EXPECT_THAT(server.Requests(), SizeIs(2));
}

TEST_F(OnlineLoggerTest, KeepsSessionsWithErrorsAndTheNewestTenOthers) {
    for (int run = 0; run < 14; ++run) {
        StartStaffRun();
        Log::Write(run == 0 || run == 5 ? LogLevel::Error : LogLevel::Info, "first");
        Log::Info("second");
        runtime->PassTime(1);
    }
    TakeErrors();
    StartStaffRun();
    Ids runs = StoredIds();
    for (auto& id : runs) id = (id - 1748779200000) / 1000;
    EXPECT_THAT(runs, ElementsAre(0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14));
    EXPECT_FALSE(DataCache::HasDataKey("OnlineLogger_CachedLogs_1748779201000"));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(OnlineLoggerTest, SurvivesADamagedIdListAndItsOwnLines) {
    DataSave::Instance().Set("OnlineLogger_IdStore", std::string("no list"));
    StartStaffRun();
    ShellLog::consoleTagEnablerObject().EnableTag(LogSource::Shell, true);
    Log::Info("one");
    EXPECT_EQ(OnlineLogger::Instance().GetCurrentLogsObject()["logs"].Count(), 1);
}

TEST_F(OnlineLoggerTest, SplitsARequest) {
    const JSONObject request = JSON::Parse(R"({"update":{"data":{"logs":[1,2,3,4,5]}}})").AsObject();
    EXPECT_EQ(OnlineLogger::PartitionLogsObject(request, 2).ToString(), R"({"logs":[1,2]})");
    OnlineLogger::CutLogsObject(request, 2);
    EXPECT_EQ(request["update"]["data"]["logs"].ToString(), "[3,4,5]");
}

}  // namespace
