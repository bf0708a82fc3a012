/*
 * Plays the game around its consent popup, ads, reminders and rating card, and judges it by what
 * is on screen and by the calls recorded in the outboxes. The device options are set before a
 * start and describe the region, the ad supply and the kind of user. Starting again goes on with
 * the same save and the same outboxes, so expected lists grow with each start of a test. Many
 * tests use this to show what a choice does now and what it does from the next start.
 */
#include <algorithm>
#include <array>

#include "ads/monetization_manager.h"
#include "consent/popup/toggle_button.h"
#include "engine/scene/scenes.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/game_events.h"
#include "game/gameplay/hole_controller.h"
#include "golf_test.h"

namespace Game {
namespace {

using Dravix::Shell::JSONNode;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

// The order matters: the starts of the vendors are compared with this list one by one.
constexpr std::array<std::string_view, 4> kAnalyticsVendors{"adjust", "amplitude", "facebook", "gameanalytics"};

class EngagementTest : public GolfTest {
protected:
    EngagementTest() {
        // Ads load without failures here; tests about missing ads set this to 1 themselves.
        options.device.adFailures = 0;
        allowsInterruptions = true;
    }

    // Also serves as a restart on the same save. The second that passes gives the popup or the
    // reminder time to appear.
    void StartInEurope() {
        options.device.europe = true;
        Start();
        Wait(1);
    }

    void WinAndContinue() {
        Shoot(kIntoTheCup);
        Wait(1);
        Tap("Continue");
        Wait(0.5);
    }

    void RunOutOfBalls() {
        // The second hole keeps the level from being completed, and three resets use up its three
        // balls.
        StartOnPlainCourse("reward_plain",
                           "  - {use: templates/hole, at: [6, 0, 8], HoleController: {difficultyType: Hard}}");
        for (int ball = 0; ball < 3; ++ball) ShootAndReset();
    }

    /// One member of each call of that name to that receiver.
    std::vector<std::string> Calls(std::string_view to, std::string_view call, std::string_view member) const {
        // Lines from earlier starts are included, in the order they were sent.
        std::vector<std::string> values;
        for (const JSONNode& line : Outbox(to)) {
            if (line["call"].Value() == call) values.push_back(line[member].Value());
        }
        return values;
    }

    /// The analytics vendors whose SDK was started, in the order of their starts.
    std::vector<std::string> VendorStarts() const {
        std::vector<std::string> vendors;
        for (const JSONNode& line : Outbox()) {
            if (line["call"] == "init") vendors.push_back(line["to"].Value());
        }
        return vendors;
    }

    std::vector<std::string> AdsConsents() const { return Calls("ads", "consent", "value"); }

    std::size_t AnalyticsEventCount() const {
        return std::ranges::count_if(Outbox(), [](const JSONNode& line) { return line["call"].Value() == "event"; });
    }

    /// The ids of those that no later call has cancelled.
    std::vector<std::string> Reminders() const {
        std::vector<std::string> ids;
        for (const JSONNode& line : Outbox("notifications")) {
            // Any call other than a schedule counts as cancelling all that came before, so the
            // list holds what is still pending.
            line["call"].Value() == "schedule" ? ids.push_back(line["callbackData"].Value()) : ids.clear();
        }
        return ids;
    }

    /// The first object of that name.
    static Engine::RectTransform& Named(std::string_view name) {
        for (auto* rect : Engine::Scenes::FindAll<Engine::RectTransform>()) {
            if (rect->Owner().name == name) return *rect;
        }
        // A missing object ends the test with its name, instead of passing a null on to the
        // bounds.
        throw std::runtime_error("Nothing is named " + std::string(name));
    }

    /// Whether a finger on the middle of the object of that name would land on `card` or what lies on it. Fingers
    /// and the eye take the screen's layers in the same order, so that is also what shows on top there.
    static bool CoveredBy(std::string_view name, std::string_view card) {
        // The hit may be a label or picture deep inside the card, so the search climbs from it
        // through its parents. It gives false if nothing is hit or the card is not among them.
        const Engine::SceneObject* hit = Engine::Ui::TopHit(Named(name).WorldBounds().Center());
        while (hit && hit->name != card) hit = hit->Parent();
        return hit != nullptr;
    }

    /// Those on screen, from the top, as their pictures show them.
    static std::vector<bool> Ticks() {
        std::vector<bool> ticks;
        for (const auto* toggle : Engine::Scenes::FindAll<Dravix::Consent::ToggleButton>()) {
            // Compares the picture shown and not a stored flag, so a toggle whose look lags behind
            // its state is noticed.
            ticks.push_back(toggle->Image->sprite == toggle->EnabledTexture);
        }
        return ticks;
    }
};

TEST_F(EngagementTest, OutsideEuropeAllStartsWithNoPopupAndNoWarning) {
    Start();
    Wait(1);
    EXPECT_THAT(Buttons(), Not(Contains("Accept")));
    EXPECT_TRUE(Dravix::Ads::MonetizationManager::Instance().IsRewardedReady());
    EXPECT_THAT(Calls("amplitude", "event", "name"), Contains("start load rewarded"));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(EngagementTest, InEuropeNoSdkHearsAnythingBeforeThePopupCloses) {
    StartInEurope();
    Golfer::Shoot(kIntoTheCup);
    // The long wait shows that it is the popup and not a timer that holds the vendors back.
    Wait(40);
    EXPECT_EQ(State(), GameStates::Home) << "The popup covers the course";
    // Reminders are the one kind of call allowed before an answer, so they must account for the
    // whole outbox.
    EXPECT_EQ(Outbox().size(), Outbox("notifications").size());

    Tap("OldEnough");
    // One tap on the age box takes Accept away, and a second tap is needed to bring it back.
    EXPECT_THAT(Ticks(), ElementsAre(false, true));
    EXPECT_THAT(Buttons(), Not(Contains("Accept")));
    Tap("OldEnough");
    Tap("Accept");
    Wait(1);
    EXPECT_THAT(AdsConsents(), ElementsAre("true"));
    EXPECT_THAT(VendorStarts(), ElementsAreArray(kAnalyticsVendors));
    EXPECT_THAT(Calls("amplitude", "event", "name"), Contains("show popup gdpr"));
    EXPECT_THAT(Calls("facebook", "event", "name"),
                IsSupersetOf({"set consent gdpr coppa", "set consent gdpr already read", "set consent gdpr ads",
                              "set consent gdpr analytics"}));
    // The consent events are for some vendors and not for all: Facebook gets them, Amplitude must
    // not.
    EXPECT_THAT(Calls("amplitude", "event", "name"), Not(Contains(testing::StartsWith("set consent"))));

    StartInEurope();
    EXPECT_THAT(Buttons(), Not(testing::AnyOf(Contains("Accept"), Contains("Review"))));
    // The answer is read from the save and handed to the ads again at each start, hence two
    // entries after two starts.
    EXPECT_THAT(AdsConsents(), ElementsAre("true", "true"));
}

TEST_F(EngagementTest, OneTapDeclinesEverythingForGood) {
    StartInEurope();
    Tap("Decline");
    // Dismissing the reminder holds for this run; the start below must show it again.
    Tap("Later");
    FinishLevel();
    EXPECT_THAT(Buttons(), Not(Contains("Later"))) << "The reminder stays away once it is dismissed";

    StartInEurope();
    EXPECT_THAT(Buttons(), IsSupersetOf({"Review", "Later"}));
    FinishLevel();
    EXPECT_THAT(AdsConsents(), ElementsAre("false", "false"));
    EXPECT_EQ(AnalyticsEventCount(), 0u);
    // Total silence is required here: not even the start of an SDK or a consent event may appear
    // for these vendors.
    for (const std::string_view vendor : kAnalyticsVendors) EXPECT_THAT(Outbox(vendor), IsEmpty()) << vendor;
}

TEST_F(EngagementTest, ARefusalGivenInEuropeHoldsWhenTheSameSaveStartsElsewhere) {
    StartInEurope();
    Tap("Decline");
    Tap("Later");
    options.device.europe = false;
    Start();
    Wait(1);
    EXPECT_THAT(Buttons(), Not(testing::AnyOf(Contains("Accept"), Contains("Review"))))
        << "Outside Europe nobody is asked";
    FinishLevel();
    // Coming back from the background is another moment when SDKs could be started, so it is tried
    // as well.
    SetFocus(false);
    SetFocus(true);
    for (const std::string_view vendor : kAnalyticsVendors) EXPECT_THAT(Outbox(vendor), IsEmpty()) << vendor;
    EXPECT_THAT(AdsConsents(), Not(Contains("true")));
}

TEST_F(EngagementTest, AnalyticsAllowedLaterStartsTheVendorsThenAndTheyHearOnlyWhatFollows) {
    StartInEurope();
    Tap("Decline");
    Tap("Later");
    FinishLevel();

    StartInEurope();
    Tap("Review");
    Tap("AllowAnalytics");
    // Ticking the box alone must send nothing; the choice takes effect when it is saved.
    for (const std::string_view vendor : kAnalyticsVendors) EXPECT_THAT(Outbox(vendor), IsEmpty()) << vendor;
    Tap("Save");
    Tap("Play");
    FinishLevel();
    EXPECT_THAT(VendorStarts(), ElementsAreArray(kAnalyticsVendors));
    const std::vector<std::string> heard = Calls("facebook", "event", "name");
    ASSERT_THAT(heard, Not(IsEmpty()));
    // The first event is the consent itself. Had the events of the refused time been queued, they
    // would come before it.
    EXPECT_EQ(heard.front(), "set consent gdpr analytics") << "Nothing sent while it was refused arrives";
    EXPECT_THAT(heard, Contains("start game"));
    // Both starts told the ads "false", and allowing analytics must not add a third call.
    EXPECT_THAT(AdsConsents(), ElementsAre("false", "false"));
}

TEST_F(EngagementTest, TheReminderCoversNothingOfTheHomeScreenAtAnyShape) {
    using Engine::Rect;
    const auto bounds = [](std::string_view name) { return Named(name).WorldBounds(); };
    const auto overlap = [](const Rect& a, const Rect& b) {
        // The comparisons are strict, so boxes that just touch do not overlap: 0 to 10 and 10 to
        // 20 are apart.
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    StartInEurope();
    // Declining once is enough; the save carries it through the restarts below, each of which then
    // shows the reminder.
    Tap("Decline");
    for (const Engine::Vector2Int& size : {Engine::Vector2Int{540, 960}, {540, 1170}, {720, 960}}) {
        // The size is set before the start, so the whole interface is laid out for it from the
        // beginning.
        options.screenSize = size;
        StartInEurope();
        ASSERT_THAT(Buttons(), IsSupersetOf({"Review", "Later"}));
        const Rect reminder = bounds("Reminder");
        EXPECT_TRUE(reminder.min.x >= 0 && reminder.min.y >= 0 && reminder.max.x <= size.x && reminder.max.y <= size.y);
        // The hand pulls back and lets go in a loop of 2.2 seconds.
        for (int frame = 0; frame < 140; ++frame) {
            for (const char* shown : {"Modes", "Shop", "Hand", "Touch", "Pull", "Caption"}) {
                ASSERT_FALSE(overlap(reminder, bounds(shown))) << shown << " at " << size.x << " x " << size.y;
            }
            RunFrames();
        }
        StartOn("reward_01");
        Wait(1);
        EXPECT_FALSE(overlap(bounds("Reminder"), bounds("BallCounter"))) << size.x << " x " << size.y;
    }
}

TEST_F(EngagementTest, TheReminderWaitsBeneathTheShopWhoseTopItWouldCover) {
    StartInEurope();
    Tap("Decline");
    StartInEurope();
    Tap("Shop");
    Wait(1);
    // The reminder is gone while the shop is open but not dismissed, so it has to return when the
    // shop closes.
    EXPECT_THAT(Buttons(), AllOf(Contains("CloseShop"), Not(Contains("Review")), Not(Contains("Later"))));
    Tap("CloseShop");
    Wait(1);
    EXPECT_THAT(Buttons(), IsSupersetOf({"Review", "Later"}));
}

TEST_F(EngagementTest, ACardThatDimsTheScreenLiesAboveTheCornerButtonsAndTheReminder) {
    StartInEurope();
    Tap("Decline");
    options.device.europe = true;
    RunOutOfBalls();
    Wait(1);
    ASSERT_THAT(Texts(), Contains("Some data sharing is off."));
    // An exact list: none of the buttons behind the card may still be offered.
    EXPECT_THAT(Buttons(), UnorderedElementsAre("GetBalls", "NoThanks"));
    for (const char* behind : {"Modes", "Shop", "Review", "Later"})
        EXPECT_TRUE(CoveredBy(behind, "NoMoreBalls")) << behind;

    Tap("GetBalls");
    // The ad must run this long to earn its three balls, which put the level back in play.
    Wait(3.2);
    Tap("CloseAd");
    Wait(1);
    ASSERT_EQ(Classic().BallCount, 3);
    Shoot(kIntoTheCup);
    const auto& holes = LevelManager::CurrentLevel()->Holes;
    // Searches by difficulty through a projection, because the order of the holes in the list is
    // not relied on. The check for end() has to come before the iterator is used.
    const auto hard =
        std::ranges::find(holes, HoleDifficultyType::Hard, [](const auto& hole) { return hole->difficultyType; });
    ASSERT_NE(hard, holes.end());
    // The easy cup was hit with a real shot; the event for the hard hole is raised by hand to
    // complete the level without aiming at it.
    GameEvents::Get().OnBallEnteredHole.Raise(*hard);
    Wait(1);
    ASSERT_THAT(Texts(), Contains("New ball!"));
    EXPECT_THAT(Buttons(), ElementsAre("Continue"));
    for (const char* behind : {"Review", "Later"}) EXPECT_TRUE(CoveredBy(behind, "SkinWon")) << behind;
}

TEST_F(EngagementTest, TheFlashThatEndsARewardLevelCoversItsCardAtOnce) {
    RunOutOfBalls();
    Wait(1);
    Tap("NoThanks");
    // A tenth of a second after the tap the flash must already take the touches, long before the
    // level has changed.
    Wait(0.1);
    // A second tap on the card would otherwise ask for balls for a level that is ending.
    EXPECT_THAT(Buttons(), IsEmpty());
    EXPECT_TRUE(CoveredBy("GetBalls", "Flash"));
    Wait(1);
    // A second later the flash has done its work and an ordinary level is up.
    EXPECT_FALSE(Classic().IsSpecialRewardLevel());
}

TEST_F(EngagementTest, ALaterChangeCountsAtOnceForAnalyticsAndFromTheNextStartForAds) {
    StartInEurope();
    Tap("Choose");
    // Nothing is ticked beforehand; each permission has to be given.
    EXPECT_THAT(Ticks(), ElementsAre(false, false));
    Tap("AllowAnalytics");
    // Once something is ticked the way back is gone, and the choice has to be saved.
    EXPECT_THAT(Buttons(), Not(Contains("Back")));
    Tap("Save");
    Tap("Play");
    Wait(1);
    EXPECT_GT(AnalyticsEventCount(), 0u);

    StartInEurope();
    Tap("Review");
    // The boxes show the saved choice: ads off, analytics on. The taps below turn both round.
    EXPECT_THAT(Ticks(), ElementsAre(false, true));
    Tap("AllowAds");
    Tap("AllowAnalytics");
    Tap("Save");
    // Counted after saving, so that events sent up to that moment are not held against the
    // refusal.
    const std::size_t eventsBefore = AnalyticsEventCount();
    Tap("Play");
    FinishLevel();
    EXPECT_THAT(AdsConsents(), ElementsAre("false", "false"));

    StartInEurope();
    // The two earlier starts told the ads "false"; the permission saved during the second one
    // reaches them with the third.
    EXPECT_THAT(AdsConsents(), ElementsAre("false", "false", "true"));
    EXPECT_EQ(AnalyticsEventCount(), eventsBefore);
}

TEST_F(EngagementTest, AnInterstitialFollowsAWinOnlyAfterTheMinimumTime) {
    StartOnPlainCourse();
    WinAndContinue();
    // This win comes too soon after the start to be followed by an ad.
    EXPECT_THAT(Buttons(), Not(Contains("CloseAd")));

    Wait(30);
    FinishLevel();
    Wait(2);
    EXPECT_THAT(Buttons(), ElementsAre("CloseAd"));
    Golfer::Shoot(kIntoTheCup);
    // A shot made while the ad is open must not reach the ball behind it.
    EXPECT_FALSE(Ball().IsTraveling);
    // Time spent with the ad open does not count towards the next one: the win right after closing
    // it must not bring a second ad.
    Wait(30);
    Tap("CloseAd");

    FinishLevel();
    EXPECT_THAT(Calls("ads", "show", "format"), ElementsAre("interstitial"));
}

TEST_F(EngagementTest, AWatchedAdGivesThreeBallsAndASkippedOneNone) {
    RunOutOfBalls();
    Tap("GetBalls");
    // Closed after 2.5 seconds the ad earns nothing, and after 3.2 seconds it earns the balls, so
    // the limit lies between the two.
    Wait(2.5);
    Tap("CloseAd");
    // Leaves time for another ad to be loaded before it is asked for again.
    Wait(6);
    EXPECT_EQ(Classic().BallCount, 0);

    Tap("GetBalls");
    Wait(3.2);
    Tap("CloseAd");
    EXPECT_EQ(Classic().BallCount, 3);
    Wait(1);
    EXPECT_THAT(Buttons(), Not(Contains("GetBalls")));
    ShootAndReset();
    // The balls can really be played: one shot takes the count from 3 to 2.
    EXPECT_EQ(Classic().BallCount, 2);
}

TEST_F(EngagementTest, WithNoAdToShowEveryScreenCanBeLeft) {
    options.device.adFailures = 1;
    RunOutOfBalls();
    Wait(30);
    Tap("GetBalls");
    Wait(3);
    // The request for an ad has failed by now, and the card must still offer its other way out.
    EXPECT_EQ(Classic().BallCount, 0);
    Tap("NoThanks");
    Wait(2);
    FinishLevel();
    FinishLevel();
    // Both kinds of ad must have been asked for and reported as missing, otherwise an empty list
    // of shows would prove little.
    EXPECT_THAT(Calls("amplitude", "event", "name"), IsSupersetOf({"no fill rewarded", "no fill interstitial"}));
    EXPECT_THAT(Calls("ads", "show", "format"), IsEmpty());
}

TEST_F(EngagementTest, AGameWhoseAdsCannotStartIsPlayedOnWithoutThem) {
    // Has to be written before the start, which reads it. It sets the time between ads but no app
    // id, so the ads fail to start.
    WriteContent("resources/Ads/AdsConfig.yaml", "AdsConfigProvider: {timeBetweenAds: 30}");
    StartOnPlainCourse();
    Wait(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Fail to Init : ADS CONFIG : NO ADMOB ID"),
                                          "Monetization Manager initialization failed."));
    Wait(30);
    WinAndContinue();
    FinishLevel();
    // Two wins lead to the third level, so the failed ads have held nothing up.
    EXPECT_EQ(Level(), "classic_03");
    EXPECT_THAT(Calls("ads", "show", "format"), IsEmpty());
    // Each continue asks for an interstitial, and the ads that have not started say so.
    EXPECT_THAT(TakeErrors(), Contains(testing::HasSubstr("AdsManagerDidn't initialized correctly")));
}

TEST_F(EngagementTest, RemindersAreScheduledOnlyWhileTheAppIsAway) {
    Start();
    // The second trip shows that coming back clears the list, and that leaving again fills it
    // without doubles.
    for (int trip = 0; trip < 2; ++trip) {
        SetFocus(false);
        EXPECT_THAT(Reminders(), ElementsAre("days_01", "days_02", "days_03", "days_05", "days_07", "days_10",
                                             "days_14", "days_21", "days_28"));
        SetFocus(true);
        EXPECT_THAT(Reminders(), IsEmpty());
    }

    options.device.staff = true;
    Start();
    EXPECT_THAT(Reminders(), IsEmpty());
    Quit();
    // Quitting counts as going away too. For staff there is one more reminder, the test one, which
    // makes ten.
    EXPECT_THAT(Reminders(), testing::AllOf(testing::SizeIs(10), Contains("test_id")));
}

TEST_F(EngagementTest, TheTenthWinAsksForARating) {
    // With no ads to show, no interstitial can come between the wins and hide the Continue button.
    options.device.adFailures = 1;
    const auto winTenTimes = [this] {
        StartOnPlainCourse();
        for (int win = 1; win < 10; ++win) {
            Shoot(kIntoTheCup);
            EXPECT_THAT(Buttons(), Not(Contains("RateApp")));
            // Keeps the popup for a free skin from coming up in place of the plain win screen.
            Engine::Preferences::SetInt("LevelCountSinceFreeSkinPopup", 0);
            Classic().SetLevelIndex(-1);  // So that the same course comes next.
            Wait(1);
            Tap("Continue");
            Wait(2.5);
        }
        // The tenth win stands outside the loop, so that its card is left open for the caller to
        // deal with.
        Shoot(kIntoTheCup);
        Wait(1);
    };

    winTenTimes();
    EXPECT_THAT(Buttons(), IsSupersetOf({"RateApp", "Later", "NoThanks"}));
    // Start and end are the same point, which makes this a tap in the corner of the screen.
    Drag({5, 5}, {5, 5});
    EXPECT_THAT(Buttons(), Contains("Continue")) << "A tap beside the card means later";

    winTenTimes();
    Tap("RateApp");
    EXPECT_THAT(Calls("browser", "open", "url"), ElementsAre(testing::EndsWith("com.dravix.holmira")));

    // Once the player has gone to rate the game, ten more wins must not ask again, whereas putting
    // it off did.
    winTenTimes();
    EXPECT_THAT(Buttons(), Not(Contains("RateApp")));
}

}  // namespace
}  // namespace Game
