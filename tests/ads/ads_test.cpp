/*
 * Runs the ads facade against a scripted mediation SDK, with no real ads or network behind it. A
 * test starts the ads, raises the SDK's signals by hand, moves time on with RunSeconds, and then
 * checks three records: the calls the SDK received, the analytics events a recording provider saw,
 * and the rewards paid. Restart stands for a new run of the app and shows what outlives it in the
 * cache. The second fixture adds the analytics vendors, to check what each of them is sent.
 */
#include <algorithm>
#include <optional>

#include "ads/ads_config_provider.h"
#include "ads/ads_events.h"
#include "ads/monetization_manager.h"
#include "ads/no_ads_manager.h"
#include "ads/providers/applovin_max_config.h"
#include "ads/register_types.h"
#include "analytics/analytics_center.h"
#include "analytics/register_types.h"
#include "consent/gdpr/gdpr_manager.h"
#include "consent/gdpr/user_data.h"
#include "consent/register_types.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "platform/desktop/desktop_analytics.h"
#include "platform/desktop/desktop_geolocation.h"
#include "scripted_sdk.h"
#include "shell/services/cache/data_cache.h"
#include "support/outbox_calls.h"
#include "support/recording_provider.h"
#include "support/services_test.h"

namespace Dravix::Ads {
namespace {

using Analytics::EventValue;
using Engine::Promise;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::RecordingProvider;
using enum Platform::MediationSdk::Format;
using Dialog = Platform::MediationSdk::ConsentDialogState;

class AdsTest : public Testing::ServicesTest {
protected:
    // The scripted SDK is provided here, during configuration, so that the services find it when
    // they ask for a mediation SDK.
    void Configure() override {
        ServicesTest::Configure();
        RecordingProvider::Register();
        Consent::RegisterTypes();
        RegisterTypes();
        Platform::DesktopGeolocation::Provide();
        sdk = std::make_shared<Testing::ScriptedSdk>();
        Engine::Provide<Platform::MediationSdk>(sdk);
    }

    static MonetizationManager& Facade() { return MonetizationManager::Instance(); }

    /// Leaves both preloads unanswered.
    void StartAds() {
        Facade().Init();
        // Consent is said not to apply, so the start makes no consent call. Tests about consent
        // raise the signal themselves.
        sdk->initialized.Raise(Dialog::DoesNotApply);
    }

    // Each payment adds the location to `paid`, which shows both how often and for which request a
    // reward was paid. The final `true` lets the request wait for an ad that is still loading;
    // with `false` it fails at once.
    Promise<bool> AskForReward(const std::string& location = "here") {
        return Facade().DisplayRewarded(
            location, [this, location] { paid.push_back(location); }, true);
    }

    static std::vector<RecordingProvider::Event> Sent(std::string_view name) {
        std::vector<RecordingProvider::Event> events = RecordingProvider::Seen().events;
        std::erase_if(events, [name](const auto& event) { return event.name != name; });
        return events;
    }

    int Calls(std::string_view call) const { return std::ranges::count(sdk->calls, call); }
    // The loading screen is taken to be the one canvas in the scene, so a test that uses this must
    // not make a canvas of its own.
    static bool ShowsLoadingScreen() { return Engine::Scenes::Find<Engine::Canvas>() != nullptr; }

    std::shared_ptr<Testing::ScriptedSdk> sdk;
    std::vector<std::string> paid;
};

TEST_F(AdsTest, ThePrivacyFlagsReachTheSdkBeforeTheFirstLoad) {
    const Promise<bool> started = Facade().Init();
    EXPECT_TRUE(started.IsPending());
    // Until the SDK has answered, a request for an ad throws instead of waiting.
    EXPECT_THAT([this] { AskForReward().Result(); },
                testing::ThrowsMessage<std::exception>("Dravix.Services.Monetization.Ads.AdsManagerNot initialized"));

    sdk->initialized.Raise(Dialog::Applies);
    EXPECT_TRUE(started.Result());
    EXPECT_TRUE(Facade().Init().Result()) << "A second start changes nothing";
    // The whole list is compared, so order and number both count: the flags stand between the
    // initialization and the loads, and the second Init adds nothing.
    EXPECT_THAT(sdk->calls, ElementsAre("key", "initialize", "age restricted 0", "do not sell 1", "consent 1",
                                        "load test-interstitial", "load test-rewarded"));
    const std::vector<RecordingProvider::Event> starts = Sent("initialize ad provider");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].parameters.at("state"), EventValue("START"));
    EXPECT_EQ(starts[1].parameters.at("state"), EventValue("DONE"));
    EXPECT_EQ(starts[1].parameters.at("provider name"), EventValue("AppLovinMAX"));
    // The facade already exists, and a second one may not be constructed beside it.
    EXPECT_THROW(MonetizationManager(), std::logic_error);
}

TEST_F(AdsTest, TheDebuggerOpensAfterTheStartAndConsentGoesOnlyWhereItApplies) {
    std::dynamic_pointer_cast<ApplovinMAXConfig>(AdsConfigProvider::Instance().mediationConfig)
        ->displayIntegrationHelper = true;
    Facade().Init();
    EXPECT_EQ(Calls("debugger"), 0);
    sdk->initialized.Raise(Dialog::DoesNotApply);
    // Being the last call, the debugger comes after the preloads too.
    EXPECT_EQ(sdk->calls.back(), "debugger");
    EXPECT_EQ(Calls("consent 1"), 0);
}

TEST_F(AdsTest, AStoredRefusalReachesTheSdkOutsideEuropeToo) {
    const auto answers = std::make_shared<Consent::UserData>();
    answers->SetConsent("ADS", Consent::CONSENT_TYPE::DENIED);
    // The answer is stored before the restart, so that the consent services find it as one given
    // in an earlier run.
    Shell::DataCache::CacheOne(Consent::GDPRManager::CONSENT_CACHE_KEY, answers, {.keepOnLogout = true});
    Restart();
    Facade().Init();
    // The SDK judges for itself whether consent applies, and may see it otherwise than the device's region.
    sdk->initialized.Raise(Dialog::Applies);
    EXPECT_EQ(Calls("consent 0"), 1);
    EXPECT_EQ(Calls("consent 1"), 0);
}

TEST_F(AdsTest, TheStartWaitsOnlyForTheLoadsMarkedSo) {
    // One type is waited for and the other isn't loaded at all, so the start hangs on the rewarded
    // ad alone. A failed load releases it as well as a finished one: the wait is for an answer,
    // not for an ad.
    AdsConfigProvider::Instance().rewardedPreloadingType = PreloadingType::PRELOADING_AND_WAITING;
    AdsConfigProvider::Instance().interstitialPreloadingType = PreloadingType::NO_PRELOADING;
    StartAds();
    EXPECT_FALSE(Facade().IsAdsCorrectlyInit());
    sdk->FailLoad(Rewarded);
    EXPECT_TRUE(Facade().IsAdsCorrectlyInit());
    EXPECT_EQ(Calls("load test-interstitial"), 0);
}

TEST_F(AdsTest, AnInterstitialThatIsNotLoadedIsAskedForAndMissedAtOnce) {
    AdsConfigProvider::Instance().interstitialPreloadingType = PreloadingType::NO_PRELOADING;
    StartAds();
    // The request itself starts the load, since there was no preload. As it may not wait, it
    // reports the missing ad in the same step and answers false.
    EXPECT_FALSE(Facade().DisplayInterstitial("here", false, false).Result());
    std::vector<std::string> steps = RecordingProvider::Seen().EventNames();
    // Keeps just the steps of the interstitial, without the events of the start.
    std::erase_if(steps, [](const std::string& name) { return !name.ends_with(" interstitial"); });
    EXPECT_THAT(steps, ElementsAre("button clicked interstitial", "start load interstitial", "no fill interstitial"));
    EXPECT_EQ(Calls("load test-interstitial"), 1);
}

TEST_F(AdsTest, WithoutAMediationIdTheAdsFailAndConsentStands) {
    // The missing id is noticed before the SDK is touched, so its call list stays empty. Consent
    // is set up separately and still succeeds, while the questions about ads answer false and
    // don't throw.
    AdsConfigProvider::Instance().adMobAndroidId.clear();
    EXPECT_FALSE(Facade().Init().Result());
    EXPECT_TRUE(Facade().IsGdprCorrectlyInit());
    EXPECT_FALSE(Facade().IsRewardedReady());
    EXPECT_FALSE(Facade().IsConditionalDisplay());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Fail to Init : ADS CONFIG : NO ADMOB ID"),
                                          HasSubstr("AdsManagerDidn't initialized correctly")));
    EXPECT_THAT(sdk->calls, IsEmpty());
}

TEST_F(AdsTest, ALoadIsRetriedFiveTimesAtDoublingDelays) {
    StartAds();
    int loads = 1;
    // Each round looks 0.1 s before and 0.1 s after the retry is due. For the first delay that is
    // at 0.4 s, with no new load yet, and at 0.6 s, with one more.
    for (const double delay : {0.5, 1.0, 2.0, 4.0, 8.0}) {
        sdk->FailLoad(Rewarded);
        sdk->FailLoad(Interstitial);
        RunSeconds(delay - 0.1);
        EXPECT_EQ(Calls("load test-rewarded"), loads);
        RunSeconds(0.2);
        EXPECT_EQ(Calls("load test-rewarded"), ++loads);
    }
    // The sixth failure of the rewarded ad is final. The 40 s that follow are longer than a
    // further doubled delay of 16 s would be, so a seventh load would show up in the count.
    sdk->FailLoad(Rewarded);
    sdk->FinishLoad(Interstitial);
    RunSeconds(40);

    EXPECT_EQ(Calls("load test-rewarded"), 6);
    // Retries are numbered from 1, so the fifth, at position 4, has the index 5.
    EXPECT_EQ(Sent("retry load rewarded").at(4).parameters.at("index"), EventValue(5));
    ASSERT_EQ(Sent("failed load rewarded").size(), 1u);
    EXPECT_EQ(Sent("failed load rewarded")[0].parameters.at("error"), EventValue("unit => -1000"));
    EXPECT_THAT(Sent("timeout load rewarded"), IsEmpty());

    EXPECT_TRUE(Facade().IsInterstitialReady());
    EXPECT_THAT(Sent("failed load interstitial"), IsEmpty());
    // The time runs from the first load and not from the last retry. The rounds last 0.6, 1.1,
    // 2.1, 4.1 and 8.1 s, together 16 s, or 16000 ms.
    EXPECT_NEAR(std::get<int>(Sent("success load interstitial").at(0).parameters.at("response time")), 16000, 150);
}

TEST_F(AdsTest, TheTimeOutOnlyReports) {
    StartAds();
    // The two checks, at 29 s and 31 s, close in on the time-out from both sides.
    RunSeconds(29);
    EXPECT_THAT(Sent("timeout load rewarded"), IsEmpty());
    RunSeconds(2);
    EXPECT_EQ(Sent("timeout load rewarded").size(), 1u);
    EXPECT_FALSE(Facade().DisplayRewarded("here", {}, false).Result());
    // The load still counts as running after the time-out, so a new request doesn't start a second
    // one, and a late answer still makes the ad ready.
    EXPECT_EQ(Calls("load test-rewarded"), 1);
    sdk->FinishLoad(Rewarded);
    EXPECT_TRUE(Facade().IsRewardedReady());
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

// The reward and the close are separate signals that may come in either order, once, twice or not
// at all. Payment needs both, and a close with an error serves as well as a clean one.
TEST_F(AdsTest, ARewardIsPaidOnceWhenBothItAndTheCloseHaveCome) {
    struct Case {
        std::string_view steps;  ///< r: reward, c: close, e: close with an error, w: six seconds.
        std::size_t payments;
        std::size_t skips;
        std::optional<float> rewardDelay = {};  ///< From a clean close to the first reward; -1 for a reward that led.
    };
    // In "cwr" the six seconds after the close are enough to report a skip, yet the late reward is
    // still paid, with a delay of 6. In "rcrc" the second pair pays nothing. In "r" the reward is
    // reported, but without a close it isn't paid. In "e" there is neither a payment nor a skip,
    // as a failed display isn't the player's choice to leave.
    for (const Case& each : {Case{"rc", 1, 0, -1}, Case{"cr", 1, 0, 0}, Case{"cwr", 1, 1, 6}, Case{"re", 1, 0, -1},
                             Case{"rcrc", 1, 0, -1}, Case{"r", 0, 0, -1}, Case{"c", 0, 1}, Case{"e", 0, 0}}) {
        SCOPED_TRACE(each.steps);
        // Each case needs a fresh start, or events and payments of the case before would be
        // counted again.
        Restart();
        paid.clear();
        StartAds();
        sdk->FinishLoad(Rewarded);
        AskForReward();
        for (const char step : each.steps) {
            if (step == 'r') sdk->rewardReceived.Raise("unit");
            if (step == 'c') sdk->rewarded.hidden.Raise("unit");
            if (step == 'e') sdk->rewarded.failedToDisplay.Raise("unit", 7);
            if (step == 'w') RunSeconds(6);
        }
        // A skip is reported some time after the close, so the checks wait for it even when the
        // steps hold no pause.
        RunSeconds(6);
        EXPECT_EQ(paid.size(), each.payments);
        EXPECT_EQ(Sent("skipped rewarded").size(), each.skips);
        const std::vector<RecordingProvider::Event> rewards = Sent("success display rewarded");
        // A case without a delay expects no reward event at all. The assertion also guards the
        // access to the first event below.
        ASSERT_EQ(rewards.empty(), !each.rewardDelay);
        if (each.rewardDelay) {
            EXPECT_NEAR(std::get<float>(rewards[0].parameters.at("rewardedeventdelay")), *each.rewardDelay, 0.02);
        }
    }
}

TEST_F(AdsTest, ARequestDuringAnAdTakesNeitherItsRewardNorItsProgress) {
    StartAds();
    sdk->FinishLoad(Rewarded);
    AskForReward("first");
    sdk->rewardReceived.Raise("unit");
    // The ad of the first request is still open and its reward has already come. The close then
    // pays "first" alone, and the second request ends with the same ad, without a show of its own.
    const Promise<bool> second = AskForReward("second");
    sdk->rewarded.hidden.Raise("unit");
    EXPECT_THAT(paid, ElementsAre("first"));
    EXPECT_TRUE(second.Result());
    EXPECT_EQ(Calls("show test-rewarded"), 1);
}

TEST_F(AdsTest, ASecondRequestForTheSameRewardReplacesTheFirstCallback) {
    StartAds();
    sdk->FinishLoad(Rewarded);
    std::vector<int> payments;
    Facade().DisplayRewarded(
        "here", [&] { payments.push_back(1); }, true);
    // Unlike in the test before, the location is the same, so this counts as the same reward asked
    // for again. One ad pays once, through the newer callback.
    Facade().DisplayRewarded(
        "here", [&] { payments.push_back(2); }, true);
    sdk->rewardReceived.Raise("unit");
    sdk->rewarded.hidden.Raise("unit");
    EXPECT_THAT(payments, ElementsAre(2));
}

TEST_F(AdsTest, AnAdThatLoadsWithinTheWaitStartsOnce) {
    StartAds();
    const Promise<bool> shown = AskForReward();
    RunSeconds(1);
    EXPECT_TRUE(ShowsLoadingScreen());
    // The load arrives 1 s into the wait. It takes the loading screen away and shows the ad
    // without another request.
    sdk->FinishLoad(Rewarded);
    EXPECT_FALSE(ShowsLoadingScreen());
    // Runs past the end of the wait, which must no longer have an effect. The promise stays
    // pending because the ad hasn't been closed.
    RunSeconds(3);
    EXPECT_TRUE(shown.IsPending());
    EXPECT_EQ(Calls("show test-rewarded"), 1);
    EXPECT_EQ(Calls("load test-rewarded"), 1) << "Using the ad at once is no failure to retry";
    EXPECT_THAT(Sent("no fill rewarded"), IsEmpty());
}

TEST_F(AdsTest, AnAdThatLoadsAfterTheWaitIsKeptForTheNextRequest) {
    StartAds();
    const Promise<bool> shown = AskForReward();
    // The wait is over by 2.1 s: the request has failed and the screen is gone. An ad that loads
    // now must not pop up unasked, but stays ready.
    RunSeconds(2.1);
    EXPECT_FALSE(shown.Result());
    EXPECT_FALSE(ShowsLoadingScreen());
    EXPECT_EQ(Sent("no fill rewarded").size(), 1u);
    sdk->FinishLoad(Rewarded);
    EXPECT_EQ(Calls("show test-rewarded"), 0);
    EXPECT_TRUE(Facade().IsRewardedReady());
}

TEST_F(AdsTest, OnlyACleanCloseOrAPaidRewardRestartsTheMinimumTime) {
    StartAds();
    sdk->FinishLoad(Interstitial);
    // The ad is loaded, but the minimum time also counts from the start, so a conditional display
    // is refused. After 31 s it has passed.
    EXPECT_FALSE(Facade().DisplayInterstitial("here", true, true).Result());
    RunSeconds(31);

    sdk->loaded.clear();  // The ad has expired.
    EXPECT_FALSE(Facade().DisplayInterstitial("here", true, true).Result());
    EXPECT_EQ(Sent("failed display interstitial").at(0).parameters.at("error"),
              EventValue("test-interstitial => No ready"));
    // The failed display left the minimum time alone, so the next ad may follow at once.
    EXPECT_TRUE(Facade().IsConditionalDisplay());

    sdk->FinishLoad(Interstitial);
    const Promise<bool> shown = Facade().DisplayInterstitial("here", true, true);
    sdk->interstitial.hidden.Raise("unit");
    EXPECT_TRUE(shown.Result());
    EXPECT_FALSE(Facade().IsConditionalDisplay());

    RunSeconds(31);
    sdk->FinishLoad(Rewarded);
    AskForReward();
    sdk->rewarded.hidden.Raise("unit");
    // The close of a rewarded ad without its reward doesn't restart the time. The reward that
    // follows does.
    EXPECT_TRUE(Facade().IsConditionalDisplay());
    sdk->rewardReceived.Raise("unit");
    EXPECT_FALSE(Facade().IsConditionalDisplay());
}

TEST_F(AdsTest, TheCountOfAdsShownGoesOnAcrossRuns) {
    // This ad is counted as number 1 before the restart, so the one after it must be number 2.
    AdsEvents::SuccessDisplayAd(AD_TYPE::INTERSTITIAL, "here");
    Restart();
    StartAds();
    AdsEvents::SuccessDisplayAd(AD_TYPE::INTERSTITIAL, "");
    // The recorded events begin anew with the restart, which is why the second ad stands at
    // position 0. Its empty location is left out of the parameters.
    const RecordingProvider::Event event = Sent("success display interstitial").at(0);
    EXPECT_EQ(event.value, 2);
    EXPECT_FALSE(event.parameters.contains("location"));
    EXPECT_FALSE(event.parameters.contains("ad type")) << "Only two providers get the details";
    EXPECT_EQ(Shell::DataCache::GetJSONObject(AdsEvents::CACHE_KEY).ToString(),
              R"({"REWARDED count":0,"INTERSTITIAL count":2})");
}

TEST_F(AdsTest, TheNoAdsFlagBlocksAllButRewardedAds) {
    const auto flag = std::make_shared<NoAdsCache>();
    flag->hasNoAds = true;
    Shell::DataCache::CacheOne(NoAdsManager::NOADS_DATASTORE, flag);
    // The flag was written straight to the cache, so a restart is needed for the manager to read
    // it. Both blocked kinds answer false, although the interstitial is loaded.
    Restart();
    StartAds();
    sdk->FinishLoad(Interstitial);
    sdk->FinishLoad(Rewarded);
    EXPECT_FALSE(Facade().DisplayInterstitial("here", false, true).Result());
    EXPECT_FALSE(Facade().DisplayBanner().Result());
    AskForReward();
    EXPECT_EQ(Calls("show test-rewarded"), 1);
}

TEST_F(AdsTest, TheNoAdsFlagIsStoredAsOffAtItsFirstUse) {
    // Merely asking for the flag writes the default, and the restart shows that it was really
    // stored.
    EXPECT_FALSE(NoAdsManager::IsNoAdsEnabled());
    Restart();
    EXPECT_EQ(Shell::DataCache::GetOne<NoAdsCache>(NoAdsManager::NOADS_DATASTORE)->ToString(), R"({"NoAds":false})");
}

TEST_F(AdsTest, APriceLabelSaysThatThereAreNoPurchasesEachTimeItShows) {
    Engine::SceneObject& object = Make("{Text: {text: 0.99}, InAppPurchasePriceTextSetter: {inAppName: coins}}");
    auto& label = object.RequireComponent<Engine::Text>();
    EXPECT_EQ(label.GetText(), "KV_IAP Disabled or QZP_IAP not imported");
    // The label is changed while the object is inactive, so the text seen afterwards can only come
    // from switching it on again.
    object.SetActive(false);
    label.SetText("0.99");
    object.SetActive(true);
    EXPECT_EQ(label.GetText(), "KV_IAP Disabled or QZP_IAP not imported");
}

TEST_F(AdsTest, AHiddenBannerComesBackWithItsBackground) {
    const Engine::SceneObject& background = *Make(R"(
BannerBackgroundBehaviour: {Background: Strip}
children: [{name: Strip, active: false, Image: {}}])")
                                                 .Children()[0];
    AdsConfigProvider::Instance().bannerPosition = BannerPosition::TOP;
    StartAds();
    // There is no earlier banner to bring back yet, so this fails. The calls so far are then
    // dropped, to leave just those about the banner.
    EXPECT_FALSE(Facade().ReDisplayBanner().Result());
    sdk->calls.clear();

    const Promise<bool> shown = Facade().DisplayBanner();
    // A second request for a banner already asked for makes no further call to the SDK.
    Facade().DisplayBanner();
    Facade().HideBanner();
    EXPECT_FALSE(background.IsActive());
    // The banner's signals arrive after it was hidden. They settle the first promise, but don't
    // show the banner again.
    sdk->banner.loaded.Raise("unit");
    sdk->banner.collapsed.Raise("unit");
    EXPECT_FALSE(shown.IsPending());

    Facade().ReDisplayBanner();
    EXPECT_TRUE(Facade().IsDisplayingBanner());
    EXPECT_TRUE(background.IsActive());
    // Showing it again uses the existing banner: "banner at top" stands in the list once.
    EXPECT_THAT(sdk->calls, ElementsAre("banner at top", "show banner", "hide banner", "show banner"));
}

TEST_F(AdsTest, ALockedButtonFollowsTheRewardedAd) {
    Engine::SceneObject& object = Make("{Button: {}, RewardedButtonLock: {}}");
    const Engine::Button& button = object.RequireComponent<Engine::Button>();
    StartAds();
    sdk->FailLoad(Rewarded);
    EXPECT_FALSE(button.interactable);
    sdk->FinishLoad(Rewarded);
    EXPECT_TRUE(button.interactable);
    // Showing the ad uses it up, so the button locks again until the next load.
    AskForReward();
    EXPECT_FALSE(button.interactable);

    object.Destroy();
    RunFrames();
    // There is nothing left to check: the signal must simply not reach the destroyed button.
    sdk->FinishLoad(Rewarded);
}

/// With the vendors of the shipped settings, on their stand-ins.
class AdsAnalyticsTest : public AdsTest {
protected:
    void Configure() override {
        AdsTest::Configure();
        Analytics::RegisterTypes();
        Platform::ProvideDesktopAnalytics();
    }

    /// The parameters of each event of that name that reached the vendor.
    std::vector<std::string> ParametersSent(std::string_view vendor, std::string_view name) const {
        std::vector<std::string> sent;
        for (const Shell::JSONNode& call : Testing::OutboxCalls(dataFolder.Path(), vendor)) {
            if (call["name"].Value() == name) sent.push_back(call["parameters"].ToString());
        }
        return sent;
    }
};

// Both vendors get the location, response time and occurrence, but the status, action and ad type
// go to Amplitude alone. Occurrences are counted for each event name, so the skip in between has
// its own 1 and the second missing ad gets 2.
TEST_F(AdsAnalyticsTest, OnlyAmplitudeHearsTheStatusAndTheActionOfAnAdStep) {
    Analytics::AnalyticsCenter::Init();
    AdsEvents::NoFillAd(AD_TYPE::REWARDED, "shop_ball");
    AdsEvents::SkippedAd(AD_TYPE::REWARDED, "");
    // 1.2345 s becomes 1234 ms: the fraction is cut off, not rounded.
    AdsEvents::SuccessLoadAd(AD_TYPE::INTERSTITIAL, 1.2345);
    AdsEvents::NoFillAd(AD_TYPE::REWARDED, "shop_ball");
    RunSeconds(1);

    EXPECT_THAT(ParametersSent("amplitude", "no fill rewarded"),
                ElementsAre(R"({"location":"shop_ball","ad event status":"missed","ad event action":"no fill",)"
                            R"("ad type":"rewarded","occurence":1})",
                            R"({"location":"shop_ball","ad event status":"missed","ad event action":"no fill",)"
                            R"("ad type":"rewarded","occurence":2})"));
    EXPECT_THAT(ParametersSent("amplitude", "skipped rewarded"),
                ElementsAre(R"({"ad event status":"start","ad event action":"skipped","ad type":"rewarded",)"
                            R"("occurence":1})"));
    EXPECT_THAT(ParametersSent("amplitude", "success load interstitial"),
                ElementsAre(R"({"response time":1234,"ad event status":"success","ad event action":"load",)"
                            R"("ad type":"interstitial","occurence":1})"));
    // Each step is one occurrence, whichever form of it a vendor hears.
    EXPECT_THAT(ParametersSent("facebook", "no fill rewarded"),
                ElementsAre(R"({"location":"shop_ball","occurence":1})", R"({"location":"shop_ball","occurence":2})"));
    EXPECT_THAT(ParametersSent("facebook", "success load interstitial"),
                ElementsAre(R"({"response time":1234,"occurence":1})"));
    // Two steps heard by several vendors still count as 2, and the number is kept in the
    // preferences under the event's name.
    EXPECT_EQ(Engine::Preferences::GetInt("event_occurence_no fill rewarded"), 2);
}

}  // namespace
}  // namespace Dravix::Ads
