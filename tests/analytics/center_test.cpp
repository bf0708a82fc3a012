/*
 * Runs the analytics center against a provider that records what it hears, and checks names,
 * parameters, order, stored counts and consent. A test sets the recorder's flags, calls Init,
 * sends through the center or its event helpers, and reads the shared record behind Seen.
 * TakeEvents empties the recorded events, so ParametersOf, which reads them by index, has to be
 * called first. Restart followed by Init plays a further run, in which the stored counts go on.
 */
#include "analytics/analytics_center.h"
#include "analytics/events/common_events.h"
#include "analytics/events/hyper_casual_game_events.h"
#include "analytics/events/popup_events.h"
#include "analytics/events/shop_events.h"
#include "engine/storage/preferences.h"
#include "shell/services/cache/data_cache.h"
#include "support/recording_provider.h"
#include "support/services_test.h"

namespace Dravix::Analytics {
namespace {

using namespace AnalyticsCenter;
using namespace HyperCasualGameEvents;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::RecordingProvider;

/// The center with no provider but the recording one.
class CenterTest : public Testing::ServicesTest {
protected:
    void Configure() override {
        ServicesTest::Configure();
        RecordingProvider::Register();
    }

    static RecordingProvider::Record& Seen() { return RecordingProvider::Seen(); }

    /// The events since the last call, each as "name=value".
    static std::vector<std::string> TakeEvents() {
        std::vector<std::string> lines;
        // std::exchange hands over the events and leaves an empty list, so indices start at 0
        // again for what follows. The loop keeps the list it was handed alive until it ends.
        for (const auto& event : std::exchange(Seen().events, {})) {
            lines.push_back(event.name + "=" + ValueText(event.value));
        }
        return lines;
    }

    // Joins the parameters in the order in which their container gives them, so the expected texts
    // pin that order too. An index with no event throws std::out_of_range.
    static std::string ParametersOf(std::size_t index) {
        std::string text;
        for (const auto& [key, value] : Seen().events.at(index).parameters) {
            text += (text.empty() ? "" : ", ") + key + ": " + ValueText(value);
        }
        return text;
    }
};

// Starts and is ready like a working provider, so that its exception comes only when an event is
// delivered.
struct FailingProvider : IAnalyticsProvider {
    std::string Name() const override { return "Failing"; }
    bool IsReady() const override { return true; }
    bool Start() override { return true; }
    void SendEvent(const std::string&, float, EventParameters) override { throw std::runtime_error("broken"); }
    void SendTransaction(const Transaction&) override {}
};

// Bears the same name as the recording provider, which the center must refuse when it starts.
struct NamesakeProvider : FailingProvider {
    std::string Name() const override { return "Recorder"; }
};

/// Hears as the studio's clients do, with the event's id. It is ready without a start.
template <int Number>
struct TelvantiRecorder : IAnalyticsProvider {
    std::string Name() const override { return "Telvanti" + std::to_string(Number); }
    bool IsReady() const override { return true; }
    bool Start() override { return true; }
    void SendTransaction(const Transaction&) override {}

    void SendEvent(const std::string& key, float value, EventParameters parameters) override {
        // Goes into the same list as the recorder's own events, so one list shows the order of
        // delivery across providers. The prefix tells who heard it, as in "Telvanti1 no fill".
        RecordingProvider::Seen().events.push_back({Name() + " " + key, value, std::move(parameters)});
    }
};

TEST_F(CenterTest, NormalisesTheCallersMapAndAddsTheContext) {
    Init();
    Context() = {.lastModeNameStarted = "Classic", .lastLevelStarted = 0, .lastOpenedMenuName = "Home"};
    // Each entry meets another rule: "menu" clashes with the context and becomes "custom menu",
    // "Balls_Launched" becomes "balls launched", "gone" has no value and is dropped, and true is
    // written "True".
    EventParameters parameters{{"menu", "mine"}, {"Balls_Launched", 3}, {"gone", {}}, {"kept", true}};
    SendGamePlayEvent("Start_Game", 2, parameters);

    EXPECT_EQ(ParametersOf(0),
              "kept: True, balls launched: 3, custom menu: mine, occurence: 1, menu: Home, mode: Classic, level: 0");
    // The caller's own map is changed by the send, and ends up equal to what the provider got.
    EXPECT_EQ(parameters, Seen().events[0].parameters);
    EXPECT_THAT(TakeEvents(), ElementsAre("start game=2"));

    Restart();
    Init();
    // The other spelling counts as the same event, so its stored count goes from 1 to 2. The
    // context did not outlast the restart, so no menu, mode or level is added.
    SendGamePlayEvent("start game", 1);
    EXPECT_EQ(ParametersOf(0), "occurence: 2");
}

TEST_F(CenterTest, WhatWaitsArrivesInOrderWithTheContextOfItsTime) {
    Seen().ready = false;
    SendGamePlayEvent("before the center", 1);
    // Set after the first event was sent, so that event must still arrive without a level: its
    // parameters are fixed when it is sent, not when it is delivered.
    Context().lastLevelStarted = 4;
    Init();
    SendGamePlayEvent("before the provider", 1);
    RunSeconds(1);
    EXPECT_THAT(Seen().events, IsEmpty());

    Seen().ready = true;
    // No frame runs between this send and the check, so the send itself has to let the two waiting
    // events out ahead of its own.
    SendGamePlayEvent("between two polls", 1);
    EXPECT_THAT(Seen().EventNames(), ElementsAre("before the center", "before the provider", "between two polls"));
    EXPECT_EQ(ParametersOf(0), "occurence: 1");
}

TEST_F(CenterTest, DamagedCountsDoNotOverflow) {
    // One more than this maximum would overflow an int. The expected 1000000001 shows a damaged
    // count being brought down to 1000000000 before the 1 is added.
    Engine::Preferences::SetInt("event_occurence_reachability", std::numeric_limits<int>::max());
    Shell::DataCache::CacheJSONObject(CommonEvents::CACHE_KEY, {{"sessionCount", 1e300}});
    Shell::DataCache::CacheJSONObject(HyperCasualGameEvents::CACHE_KEY,
                                      {{"numberOfAttempt", Shell::JSONObject{{"Classic", 1e300}}}});
    Init();
    CommonEvents::OpenMenu("Home");
    StartGame("Classic", 0);
    EXPECT_THAT(ParametersOf(0), HasSubstr("occurence: 1000000001"));
    // Index 1 is the session count, after reachability at 0. Its value is sent as a float, which
    // can't hold 1000000001 exactly, so only the sign is checked; index 3 is the start of the
    // game.
    EXPECT_GT(Seen().events.at(1).value, 0);
    EXPECT_THAT(ParametersOf(3), HasSubstr("attempt: 1000000001"));
}

TEST_F(CenterTest, OnePollServesAllThatWaits) {
    Init();
    Seen().ready = false;
    for (int i = 0; i < 1000; ++i) SendGamePlayEvent("shot", 1);
    // Reset after the sends, so that only the polls of the next second count. With 1000 events
    // waiting, at most 20 checks means that a poll asks once for all of them, not once for each.
    Seen().readinessChecks = 0;
    RunSeconds(1);
    EXPECT_LE(Seen().readinessChecks, 20);

    Seen().ready = true;
    RunSeconds(0.1);
    EXPECT_EQ(Seen().events.size(), 1000u);
}

TEST_F(CenterTest, NothingWaitsForAProviderThatDidNotStart) {
    // Its start fails, or no settings entry bears its name.
    for (const char* entry : {"{RecorderConfig: {}}", "{RecorderConfig: {name: Renamed}}"}) {
        Restart();
        WriteContent("resources/Analytics/AnalyticsConfig.yaml",
                     std::string("AnalyticsProviderConfig: {configurations: [") + entry + "]}");
        Seen().starts = false;
        Seen().ready = false;
        Init();
        SendEvent("shot", {"Recorder"}, 1);
        SetUserProperty("age", 30, {"Recorder"});
        // Counted from here, after Init and the sends: no check in a whole second means that
        // nothing is queued for this provider.
        Seen().readinessChecks = 0;
        RunSeconds(1);
        EXPECT_EQ(Seen().readinessChecks, 0) << entry;

        // Becoming ready later must not bring back the event or the property.
        Seen().ready = true;
        RunSeconds(1);
        EXPECT_THAT(Seen().EventNames(), IsEmpty()) << entry;
        EXPECT_TRUE(Seen().properties.empty()) << entry;
    }
}

TEST_F(CenterTest, AnEventIsOneOccurrenceWithOneIdForAllWhoHearIt) {
    Engine::Register<TelvantiRecorder<1>, TelvantiRecorder<2>>();
    Init();
    for (int i = 0; i < 2; ++i) {
        EventParameters detailed{{"Ad_Type", "rewarded"}};
        EventParameters plain;
        // One send with two groups of providers, each with its own parameters. It counts as one
        // occurrence, although three providers hear it.
        SendEvent("No_Fill", 1, {{{"Telvanti1", "Recorder"}, detailed}, {{"Telvanti2"}, plain}});
        // The id is not written into this map, even though Telvanti2 receives one.
        EXPECT_EQ(plain, (EventParameters{{"occurence", i + 1}}));
    }

    ASSERT_THAT(Seen().EventNames(), ElementsAre("Telvanti1 no fill", "no fill", "Telvanti2 no fill",
                                                 "Telvanti1 no fill", "no fill", "Telvanti2 no fill"));
    // Indices 0 to 2 belong to the first send and 3 to 5 to the second. The ids must agree within
    // a send and differ between the two; indices 1 and 4 are the recorder's, which gets no id.
    const auto idOf = [](std::size_t index) { return ValueText(Seen().events[index].parameters["id"]); };
    EXPECT_THAT(idOf(0), testing::MatchesRegex("1748779200_[0-9a-f]{32}"));
    EXPECT_EQ(idOf(2), idOf(0));
    EXPECT_EQ(idOf(5), idOf(3));
    EXPECT_NE(idOf(3), idOf(0));
    EXPECT_EQ(ParametersOf(1), "ad type: rewarded, occurence: 1");
    EXPECT_EQ(ParametersOf(4), "ad type: rewarded, occurence: 2");
    EXPECT_EQ(Engine::Preferences::GetInt("event_occurence_no fill"), 2);
}

TEST_F(CenterTest, NothingPassesOrIsKeptWhileSendingIsOff) {
    const auto sendOfEachKind = [] {
        SendGamePlayEvent("secret", 1);
        SendTransaction({"coins", "EUR"});
        SetUserProperty("age", 30, {"Recorder"});
    };
    for (const bool startedBefore : {false, true}) {
        Restart();
        // Not ready, so the first sends wait in the center instead of arriving, and the refusal
        // has something to drop. In one pass they wait for Init, in the other for the provider.
        Seen().ready = false;
        if (startedBefore) Init();
        sendOfEachKind();
        SetSendingAllowed(false);
        Seen().ready = true;
        Init();
        // Sent during the refusal, so these must not be kept for later either: only "allowed" may
        // arrive.
        sendOfEachKind();
        RunSeconds(1);
        SetSendingAllowed(true);
        SendGamePlayEvent("allowed", 1);

        EXPECT_THAT(Seen().EventNames(), ElementsAre("allowed"));
        EXPECT_THAT(Seen().transactions, IsEmpty());
        EXPECT_TRUE(Seen().properties.empty());
    }
}

TEST_F(CenterTest, EachAnswerReachesTheProvidersThatStarted) {
    for (const bool startedBefore : {false, true}) {
        Restart();
        if (startedBefore) Init();
        SetSendingAllowed(false);
        Init();
        SetSendingAllowed(true);
        // Repeats the answer on purpose: the provider must not hear the same consent twice.
        SetSendingAllowed(true);
        SendGamePlayEvent("allowed", 1);
        // A provider started at once hears the consent in force, then the refusal, then the new
        // consent. One whose start was held back hears only the consent under which it starts.
        const std::vector<bool> heard = startedBefore ? std::vector{true, false, true} : std::vector{true};
        EXPECT_EQ(Seen().consents, heard) << startedBefore;
        EXPECT_THAT(Seen().EventNames(), ElementsAre("allowed"));
    }
}

TEST_F(CenterTest, AFailingOrUnknownProviderDisturbsNobody) {
    Engine::Register<FailingProvider>();
    Init();
    // The broken provider comes first, so its exception must not keep the event from those after
    // it. Names are matched by case: "recorder" brings no second "shot".
    SendEvent("shot", {"Failing", "recorder", "Nobody", "Recorder"}, 1);
    EXPECT_THAT(Seen().EventNames(), ElementsAre("shot"));
}

TEST_F(CenterTest, TwoProvidersOfOneNameFailTheStart) {
    Engine::Register<NamesakeProvider>();
    EXPECT_THROW(Init(), std::invalid_argument);
    // After the failed start the center stays closed, and the event reaches nobody.
    SendGamePlayEvent("shot", 1);
    EXPECT_THAT(Seen().events, IsEmpty());
}

TEST_F(CenterTest, AStartHeldBackUntilAnalyticsIsAllowedLogsItsFailure) {
    Engine::Register<NamesakeProvider>();
    SetSendingAllowed(false);
    Init();
    // The held start happens inside this call. The clash of names that Init throws in the test
    // above is only logged here, so a change of consent does not throw.
    SetSendingAllowed(true);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Fail to Init : Two analytics providers are named Recorder.")));
    SendGamePlayEvent("shot", 1);
    EXPECT_THAT(Seen().events, IsEmpty());
}

TEST_F(CenterTest, WarnsOfAnEventOrACallbackThatHasNoProvider) {
    int calls = 0;
    // The steps of 10, 1 and 100 tell the callbacks apart. A final 1 means that only the one
    // registered after Init for a known provider ran, and that it ran at once.
    RegisterProvidersInitCallBack("Recorder", [&] { calls += 10; });
    // Held until Init, which is why its warning shows up only in the second list, under its
    // normalised name.
    SendEvent("Lost_Shot", {}, 1);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("No providers defined, not sending anything!")));

    Init();
    RegisterProvidersInitCallBack("Recorder", [&] { ++calls; });
    RegisterProvidersInitCallBack("Nobody", [&] { calls += 100; });
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Event lost shot couldn't be sent because no provider was given.",
                                            "The provider 'Nobody' you registered a CallBack for can't be found"));
}

TEST_F(CenterTest, TheFirstMenuOfARunCountsItsSession) {
    Init();
    // Forty frames of 0.0625 seconds make 2.5, and a float holds each step exactly, so the time
    // can be compared as text.
    frameSeconds = 0.0625;
    CommonEvents::OpenMenu("Home");
    RunFrames(40);
    CommonEvents::OpenMenu("InGame");
    // Index 3 is the closing of Home, which opening InGame brings about. It still carries "menu:
    // Home", so it is sent before the context moves on.
    EXPECT_EQ(ParametersOf(3), "name: Home, time: 2.5, occurence: 1, menu: Home");
    EXPECT_EQ(ParametersOf(4), "name: InGame, occurence: 2, menu: InGame");
    EXPECT_THAT(TakeEvents(),
                ElementsAre("reachability=1", "session count=1", "open menu=1", "close menu=2.5", "open menu=1"));

    Restart();
    Init();
    // Changed after Init, yet reported: the status is read when the first menu opens.
    device->reachability = Platform::NetworkReachability::NotReachable;
    CommonEvents::OpenMenu("Home");
    EXPECT_EQ(ParametersOf(0), "status: NotReachable, occurence: 2");
    EXPECT_THAT(TakeEvents(), ElementsAre("reachability=1", "session count=2", "open menu=1"));
}

TEST_F(CenterTest, CountsAttemptsUntilAWinAndRetriesAfterIt) {
    Init();
    StartGame("Classic", 0);
    EndGameFailed("Fall", 7);
    EXPECT_EQ(
        ParametersOf(1),
        "score: -1, status: FAIL, death item: Fall, completion: 7, time: 0, occurence: 1, mode: Classic, level: 0");
    EXPECT_THAT(TakeEvents(),
                ElementsAre("start game=1", "end game=1", "game score=1", "game attempt=1", "game time=0"));

    Restart();
    Init();
    // The caller's "attempt" gives way to the counted 2, while "wind" passes through. Naming a
    // skin adds a "play skin" event in front, so the start of the game is at index 1.
    StartGame("Classic", 0, "Melon", {{"attempt", 99}, {"wind", 2}});
    EndGameSuccess(1);
    EXPECT_EQ(ParametersOf(1),
              "skin name: Melon, attempt: 2, retry: 0, wind: 2, occurence: 2, mode: Classic, level: 0");
    // The custom keys are what an earlier send had written into the same map: sent again, they
    // clash with the fresh ones and are renamed.
    EXPECT_EQ(ParametersOf(5),
              "custom occurence: 2, custom mode: Classic, custom level: 0, occurence: 1, mode: Classic, level: 0");
    EXPECT_THAT(TakeEvents(), ElementsAre("play skin=1", "start game=1", "end game=1", "game score=1", "game attempt=2",
                                          "game reached=1", "game time=0"));

    Restart();
    Init();
    StartGame("Classic", 0);
    EndGameSuccess(1);
    // The win of the second run cleared level 0 and set the attempts back to 0, so playing it
    // again counts as a retry.
    EXPECT_THAT(ParametersOf(0), HasSubstr("skin name: NONE, attempt: 0, retry: 1"));
    EXPECT_THAT(TakeEvents(), ElementsAre("start game=1", "end game=1", "game score=1", "game retry=1", "game time=0"));
    // Retries are kept by mode and level together, "Classic0", while the last cleared stage and
    // the attempts are kept by mode alone.
    EXPECT_EQ(Shell::DataCache::GetJSONObject(CACHE_KEY).ToString(),
              R"({"numberOfRetries":{"Classic0":1},"lastStageCleared":{"Classic":0},"numberOfAttempt":{"Classic":0}})");
}

TEST_F(CenterTest, AnEndWithoutAStartClearsNoStage) {
    Init();
    EndGameSuccess(1);
    // With no start there is no mode or level to credit, so the score, attempt and time events
    // stay out as well.
    EXPECT_THAT(TakeEvents(), ElementsAre("end game=1"));
}

TEST_F(CenterTest, PopupAndShopEventsCarryTheirKeys) {
    Init();
    PopupEvents::ShowRatingPopUp("win");
    // The first argument becomes part of the event's name, "resources spent", and the others
    // become its parameters.
    ShopEvents::Resources("Spent", "coins", 50, "skin", "melon");
    EXPECT_EQ(ParametersOf(0), "name: rating, location: win, occurence: 1");
    EXPECT_EQ(ParametersOf(1), "name: coins, amount: 50, itemtype: skin, itemid: melon, occurence: 1");
    EXPECT_THAT(Seen().EventNames(), ElementsAre("show popup", "resources spent"));
}

}  // namespace
}  // namespace Dravix::Analytics
