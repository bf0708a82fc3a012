#include "analytics/analytics_center.h"
#include "consent/gdpr/gdpr_config.h"
#include "consent/gdpr/gdpr_manager.h"
#include "consent/gdpr/user_data.h"
#include "consent/popup/dravix_gdpr_pop_up.h"
#include "consent/popup/field_applier.h"
#include "consent/rating/rating_pop_up.h"
#include "consent/register_types.h"
#include "consent/reminders/local_notification_handler.h"
#include "engine/core/app.h"
#include "engine/ui/text.h"
#include "platform/desktop/desktop_geolocation.h"
#include "platform/rating_dialog.h"
#include "shell/services/cache/data_cache.h"
#include "shell/services/cache/data_save.h"
#include "support/recording_provider.h"
#include "support/services_test.h"

namespace Dravix::Consent {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::RecordingProvider;
using enum CONSENT_TARGET;
using enum LOCALNOTIFICATION_UNIT;

/// The reminders' plug-in, and a rating dialog that answers at once.
struct PlugIns final : Platform::Notifications, Platform::RatingDialog {
    void Schedule(const Platform::NotificationRequest& request) override { scheduled.push_back(request); }
    // Emptying the list makes scheduled hold just what is still pending, not everything that was
    // ever requested.
    void CancelAll() override { scheduled.clear(); }
    std::optional<std::string> LaunchCallbackData() const override { return std::nullopt; }

    Engine::Promise<std::string> ShowRatePopup(const Platform::RatingTexts&) override {
        // The promise is already resolved, so a test can read the answer without running frames.
        return Engine::Promise<std::string>::Resolved(button);
    }
    void OpenAppRatingPage(const std::string& appLink) override { opened = appLink; }

    std::vector<Platform::NotificationRequest> scheduled;
    // The button that the dialog reports as pressed; to be set before the rating is asked for.
    std::string button;
    std::string opened;
};

class ConsentTest : public Testing::ServicesTest {
protected:
    // Puts the tests in Europe by default, where the popup is shown; a test that needs the other
    // case changes location afterwards. The same PlugIns object is provided under both interfaces,
    // so one pointer reaches reminders and ratings alike.
    void Configure() override {
        ServicesTest::Configure();
        RecordingProvider::Register();
        RegisterTypes();
        location = &Platform::DesktopGeolocation::Provide();
        location->inEurope = true;
        plugIns = std::make_shared<PlugIns>();
        Engine::Provide<Platform::Notifications>(plugIns);
        Engine::Provide<Platform::RatingDialog>(plugIns);
        Analytics::AnalyticsCenter::Init();
    }

    static GDPRManager& Manager() { return GDPRManager::Instance(); }
    static DravixGDPRPopUp& PopUp() { return *Engine::Ref(Engine::Scenes::Find<DravixGDPRPopUp>()); }
    static Engine::Promise<MESSAGE_STATE> AskForRating() { return RatingPopUp::ShowRatePopUp("T", "M", "Here"); }

    Platform::DesktopGeolocation* location = nullptr;
    std::shared_ptr<PlugIns> plugIns;
};

// Init shows the popup and returns a promise that stays pending until the popup first closes.
// Until then the frame rate is held at 60, and afterwards the earlier rate returns.
TEST_F(ConsentTest, TheStartWaitsForTheFirstCloseAtSixtyFramesASecond) {
    EXPECT_THROW(Manager().ShowPopUp("Early"), Engine::NullReferenceError);
    std::vector<std::string> heard;
    Manager().OnPopUpShown.Add([&](const std::string& where, bool forced, const std::string& provider) {
        heard.push_back(where + (forced ? " forced " : " ") + provider);
    });
    Manager().OnPopUpClosed.Add([&] { heard.push_back("closed"); });
    Manager().OnGDPRInitialized.Add([&] { heard.push_back("initialized"); });
    // A rate other than 60, so that both the raise and the return to it can be seen.
    Engine::App::SetTargetFrameRate(30);

    const Engine::Promise<> settled = Manager().Init();
    // A second Init while the first is pending must not show the popup again: heard holds a single
    // "Init DRAVIX".
    Manager().Init();
    PopUp().SwitchPage(STATE::ANYTHING);
    EXPECT_TRUE(settled.IsPending());
    EXPECT_EQ(Engine::App::TargetFrameRate(), 60);

    // Switching to NONE is what closes the popup; the switch to ANYTHING above left it open.
    PopUp().SwitchPage(STATE::NONE);
    EXPECT_TRUE(settled.IsResolved());
    EXPECT_EQ(Engine::App::TargetFrameRate(), 30);
    Manager().ShowPopUp("Again");
    PopUp().SwitchPage(STATE::NONE);
    // Only the first close is followed by "initialized", and only the popup asked for by ShowPopUp
    // counts as forced.
    EXPECT_THAT(heard, ElementsAre("Init DRAVIX", "closed", "initialized", "Again forced DRAVIX", "closed"));
}

TEST_F(ConsentTest, OutsideEuropeConsentIsSettledAtOnceAndThePopupNeverShows) {
    location->inEurope = false;
    EXPECT_TRUE(Manager().Init().IsResolved());
    Manager().ShowPopUp("Settings");
    // Gives a popup that opens late the chance to appear before the search for it.
    RunFrames(2);
    EXPECT_EQ(Engine::Scenes::Find<DravixGDPRPopUp>(), nullptr);
    EXPECT_THAT(RecordingProvider::Seen().events, IsEmpty());
    EXPECT_EQ(Manager().GetUserConsent(ADS), CONSENT_TYPE::ACCEPTED);
}

// The first DENIED is a change, the second repeats it, and UNKNOWN does not replace an answer
// already given, which makes one change out of three calls.
TEST_F(ConsentTest, OnlyAChangeIsReportedAndStoredAndOutsideEuropeOnlyARefusalCounts) {
    int changes = 0;
    Manager().OnConsentChanged.Add([&] { ++changes; });
    Manager().Init();
    for (const CONSENT_TYPE answer : {CONSENT_TYPE::DENIED, CONSENT_TYPE::DENIED, CONSENT_TYPE::UNKNOWN}) {
        PopUp().SetUserConsentValue(ADS, answer);
    }
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(RecordingProvider::Seen().EventNames(), ElementsAre("show popup gdpr", "set consent gdpr ads"));

    Restart();
    // Only the answered target is stored, and as a number. DENIED is 2 in the save, so giving the
    // enum other values would change the meaning of stored answers.
    EXPECT_EQ(Shell::DataCache::GetOne<UserData>(GDPRManager::CONSENT_CACHE_KEY)->ToString(), R"({"ADS":2})");
    EXPECT_EQ(Manager().GetUserConsent(ADS), CONSENT_TYPE::DENIED);
    EXPECT_EQ(Manager().GetUserConsent(ANALYTICS), CONSENT_TYPE::UNKNOWN);
    // The same save is now read from outside Europe: the refusal stands, but a target without an
    // answer turns from UNKNOWN into ACCEPTED.
    location->inEurope = false;
    EXPECT_EQ(Manager().GetUserConsent(ADS), CONSENT_TYPE::DENIED);
    EXPECT_EQ(Manager().GetUserConsent(ANALYTICS), CONSENT_TYPE::ACCEPTED) << "It was never answered";
    EXPECT_FALSE(Manager().IsGDPRNotFullyAccepted()) << "Nobody is asked there";
}

// The mark is "@%" with nothing between its two characters. Both marks in the text are replaced,
// while "@ %" has a space and must survive.
TEST_F(ConsentTest, AFactOfTheAppTakesThePlaceOfEachMarkInItsFormat) {
    struct Case {
        KEY_TO_REPLACE key;
        TEXT_FORMAT format;
        std::string_view shown;
    };
    for (const Case& each : {Case{KEY_TO_REPLACE::APP_NAME, TEXT_FORMAT::NO_MODIF, "Holmira, @ % Holmira"},
                             Case{KEY_TO_REPLACE::ORGANISATION, TEXT_FORMAT::FORCE_LOWER, "dravix, @ % dravix"},
                             Case{KEY_TO_REPLACE::ACCOUNT_PRIVACY_LINK, TEXT_FORMAT::FORCE_UPPER,
                                  "HTTPS://DRAVIX.EXAMPLE/PRIVACY, @ % HTTPS://DRAVIX.EXAMPLE/PRIVACY"}}) {
        // Each case needs a new label, since Replace uses up the marks.
        Engine::Text& label = Make("Text: {text: '@%, @ % @%'}").RequireComponent<Engine::Text>();
        FieldApplier{.texts = {&label}, .KeytoReplace = each.key, .TextFormat = each.format}.Replace();
        EXPECT_EQ(label.GetText(), each.shown);
    }
}

TEST_F(ConsentTest, AMissingPopupOrPageIsAnError) {
    // Swaps in an empty template and keeps the real one. Init then logs an error and its promise
    // stays pending.
    const auto popUp = std::exchange(GDPRConfig::Instance().PopUpTemplate, Engine::Template<DravixGDPRPopUp>());
    EXPECT_TRUE(Manager().Init().IsPending());
    // Put back in the shared config so that ShowPopUp can open the popup, which works even though
    // Init never settled.
    GDPRConfig::Instance().PopUpTemplate = popUp;
    Manager().ShowPopUp("Again");
    PopUp().SwitchPage(STATE::SURE_SURE);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No GDPR popup selected in the GDPRConfig!"),
                                          HasSubstr("No Page for GDPR popup state : SURE_SURE")));
}

// The past reminder is dropped from the schedule but keeps its place in the handler, so "months"
// has index 3 there and index 2 among the scheduled requests.
TEST_F(ConsentTest, AReminderWhoseDateHasPassedIsSkipped) {
    LocalNotificationHandler& handler = *LocalNotificationHandler::Instance();
    handler.AddNotification(3, Days, "first", "id");
    handler.AddNotification(Engine::Time::Now() - days(1), "past");
    handler.AddNotification(Engine::Time::Now() + hours(2), "dated");
    handler.AddNotification(2, Months, "months");
    handler.AddNotification(3, Years, "over a leap day");
    runtime->SetFocus(false);

    std::vector<milliseconds> delays;
    for (const auto& request : plugIns->scheduled) delays.push_back(request.delay);
    // Two months are scheduled as 60 days, while GetDate below follows the calendar to 61. Three
    // years come to 1096 days, with the leap day counted.
    ASSERT_THAT(delays, ElementsAre(days(3), hours(2), days(60), days(3 * 365 + 1)));
    EXPECT_EQ(plugIns->scheduled[0].callbackData, "id");
    // This is the "dated" reminder, which was added without callback data and so carries
    // "default".
    EXPECT_EQ(plugIns->scheduled[1].callbackData, "default");
    EXPECT_EQ(handler.GetDate(3), Engine::Time::Now() + days(61)) << "June and July, by the calendar";

    handler.AreNotificationsEnabled = false;
    // Another return and departure must cancel the four pending reminders and, with notifications
    // switched off, schedule none in their place.
    runtime->SetFocus(true);
    runtime->SetFocus(false);
    EXPECT_THAT(plugIns->scheduled, IsEmpty());
}

TEST_F(ConsentTest, ThePermissionAnswerIsReportedOnceForAnInstall) {
    LocalNotificationHandler::Instance()->DoOnNotificationsSettingsChanged("1");
    EXPECT_EQ(RecordingProvider::Seen().events.at(0).parameters.at("status"), Analytics::EventValue("accepted"));
    Restart();
    // A different answer in a later run is not reported either, so the mark that it was reported
    // outlives the run.
    LocalNotificationHandler::Instance()->DoOnNotificationsSettingsChanged("0");
    EXPECT_THAT(RecordingProvider::Seen().events, IsEmpty());
}

// REMIND blocks further requests only for the rest of the run, whereas DECLINED blocks them in
// later runs too, with the same message as a rating given.
TEST_F(ConsentTest, ARatingIsAskedForOnceARunUntilThePlayerDecides) {
    const auto ask = [] { AskForRating().Result(); };
    plugIns->button = "1";
    EXPECT_EQ(AskForRating().Result(), MESSAGE_STATE::REMIND);
    EXPECT_THAT(ask, testing::ThrowsMessage<std::exception>("Already shown in this session."));

    Restart();
    plugIns->button = "2";
    EXPECT_EQ(AskForRating().Result(), MESSAGE_STATE::DECLINED);
    EXPECT_THAT(plugIns->opened, IsEmpty());

    Restart();
    EXPECT_THAT(ask, testing::ThrowsMessage<std::exception>("Already rated app."));
    // The record began anew with the last Restart, so this one event comes from the request that
    // was refused.
    EXPECT_THAT(RecordingProvider::Seen().EventNames(), ElementsAre("show popup"));
}

// Runs each button twice: one run checks the answer and the store page, the next whether the
// player may be asked again. Buttons "0" and "5" both count as RATED, but only "0" opens the page.
TEST_F(ConsentTest, EachButtonOfTheRatingDialogHasItsAnswer) {
    struct Case {
        std::string button;
        MESSAGE_STATE answer;
        bool storePage;
        bool askedAgain;  ///< In the next run.
    };
    for (const Case& each :
         {Case{"0", MESSAGE_STATE::RATED, true, false}, Case{"1", MESSAGE_STATE::REMIND, false, true},
          Case{"2", MESSAGE_STATE::DECLINED, false, false}, Case{"5", MESSAGE_STATE::RATED, false, false}}) {
        SCOPED_TRACE(each.button);
        // Removes the decision stored by the case before, which would otherwise have this request
        // refused.
        Shell::DataSave::Instance().Clear("alreadyRatedApp");
        Restart();
        // Set after Restart, which replaces the PlugIns object and with it the button.
        plugIns->button = each.button;
        EXPECT_EQ(AskForRating().Result(), each.answer);
        EXPECT_EQ(plugIns->opened, each.storePage ? RatingSettings::Instance().appDetailsUrl + device->bundleId : "");

        Restart();
        bool refused = false;
        try {
            AskForRating().Result();
        } catch (const RatingPopUp::Refusal&) {
            refused = true;
        }
        EXPECT_EQ(refused, !each.askedAgain);
    }
}

}  // namespace
}  // namespace Dravix::Consent
