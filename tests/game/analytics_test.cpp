/*
 * Plays short games and compares the analytics calls that each vendor's outbox has recorded. The
 * fixture narrows an outbox to session, menu and game events, then reads names, parameters or
 * values from that list. Parameters are compared as JSON text, so the order of members counts. A
 * win is reported with a delay, so the tests wait for it before reading, or start the next game
 * meanwhile to see that it keeps its own level.
 */
#include "analytics/events/hyper_casual_game_events.h"
#include "game/game_events.h"
#include "golf_test.h"
#include "shell/services/cache/data_cache.h"

namespace Game {
namespace {

using namespace testing;
using Dravix::Shell::JSONNode;
using Names = std::vector<std::string>;

/// What the vendors hear of a game that is played.
class GameAnalyticsTest : public GolfTest {
protected:
    /// The events of sessions, menus and games: the ads and the reminders have their own tests.
    std::vector<JSONNode> Events(std::string_view vendor) const {
        std::vector<JSONNode> events = Outbox(vendor);
        // A call stays if it is an event whose name contains "game" or "menu" or begins with
        // "session" or "reachability". A new event that matches will show up in the exact name
        // lists below.
        std::erase_if(events, [](const JSONNode& call) {
            return call["call"] != "event" ||
                   !Value(call["name"].Value(), ContainsRegex("game|menu|^session|^reachability"));
        });
        return events;
    }

    Names EventNames(std::string_view vendor) const {
        Names names;
        for (const JSONNode& event : Events(vendor)) names.push_back(event["name"].Value());
        return names;
    }

    /// The parameters of each event of that name, less its "time".
    Names Parameters(std::string_view vendor, const std::string& name) const {
        Names texts;
        for (const JSONNode& event : Events(vendor)) {
            // The time differs from run to run, so it has to go before the texts can be compared
            // whole.
            event["parameters"].Remove("time");
            if (event["name"] == name) texts.push_back(event["parameters"].ToString());
        }
        return texts;
    }

    std::vector<double> Values(std::string_view vendor, const std::string& name) const {
        std::vector<double> values;
        for (const JSONNode& event : Events(vendor)) {
            if (event["name"] == name) values.push_back(event["value"].ToDouble());
        }
        return values;
    }

    static std::string StagesCleared() {
        // Reads the game's own cached record instead of an outbox, to show that the progress kept
        // for later reports names the right level as well.
        const char* key = Dravix::Analytics::HyperCasualGameEvents::CACHE_KEY;
        return Dravix::Shell::DataCache::GetJSONObject(key)["lastStageCleared"].ToString();
    }
};

TEST_F(GameAnalyticsTest, AFallAResetAWinAndARestartReachEachVendor) {
    StartOnPlainCourse();
    Shoot(kIntoTheWater);
    ShootAndReset();
    Shoot(kIntoTheCup);
    Wait(1);
    // One second after the cup there are just the fall and the reset; the next wait passes the
    // delay and lets the win through.
    EXPECT_THAT(Parameters("amplitude", "end game"), SizeIs(2)) << "The win is reported after 1.5 seconds";
    Wait(1);
    // The second start goes on with the same save: the occurence count continues at 4 for the next
    // end, and the level, already tried, is now reported as a retry.
    StartOnPlainCourse();
    Shoot(kIntoTheWater);

    // clang-format off
    const Names all{"start game", "reachability", "session count", "open menu",
                    "end game", "game score", "game attempt", "game time",
                    "end game", "game score", "game attempt", "game time",
                    "close menu", "open menu",
                    "end game", "game score", "game attempt", "game reached", "game time",
                    "start game", "reachability", "session count", "open menu",
                    "end game", "game score", "game retry", "game time"};
    // clang-format on
    Names withoutFollowUps = all;
    // The prefix has a trailing space and must stand at the front, so "game score" and "game time"
    // go while "start game" and "end game" stay.
    std::erase_if(withoutFollowUps,
                  [](const auto& name) { return name.starts_with("game ") || name == "session count"; });
    EXPECT_EQ(EventNames("facebook"), all);
    EXPECT_EQ(EventNames("gameanalytics"), all);
    EXPECT_EQ(EventNames("amplitude"), withoutFollowUps);
    EXPECT_THAT(EventNames("adjust"), IsEmpty());

    for (const char* vendor : {"amplitude", "facebook"}) {
        EXPECT_THAT(
            Parameters(vendor, "start game"),
            ElementsAre(R"({"skin name":"NONE","attempt":1,"retry":0,"occurence":1,"mode":"Classic","level":0})",
                        R"({"skin name":"NONE","attempt":0,"retry":1,"occurence":2,"mode":"Classic","level":0})"));
        // The counts belong to the level and not to one shot: after one fall and one press of the
        // reset button the win carries a resetcount of 2 and a fallcount of 1, so a fall adds to
        // both. Two of the ends are matched by the part that tells them apart.
        EXPECT_THAT(Parameters(vendor, "end game"),
                    ElementsAre(R"({"score":-1,"status":"FAIL","death item":"Fall","completion":0,)"
                                R"("occurence":1,"menu":"InGame","mode":"Classic","level":0})",
                                HasSubstr(R"("death item":"ResetButton","completion":0,"occurence":2)"),
                                R"({"score":1,"status":"COMPLETE","death item":"NONE","completion":100,)"
                                R"("resetcount":2,"fallcount":1,"leveltemplatename":"classic_plain",)"
                                R"("gamemode":"Classic","occurence":3,"menu":"EndWin","mode":"Classic","level":0})",
                                HasSubstr(R"("death item":"Fall","completion":0,"occurence":4)")));
    }
    // The same four facts are sent twice, once under names with a "custom" prefix.
    EXPECT_THAT(Parameters("facebook", "game reached"),
                ElementsAre(R"({"custom occurence":3,"custom menu":"EndWin","custom mode":"Classic","custom level":0,)"
                            R"("occurence":1,"menu":"EndWin","mode":"Classic","level":0})"));
    for (const char* vendor : {"facebook", "gameanalytics"}) {
        // The session number comes from the save, so the second start reports 2. The attempts are
        // the fall, the reset and the win of the first start; the last fall is a "game retry" and
        // is not among them.
        EXPECT_THAT(Values(vendor, "session count"), ElementsAre(1, 2));
        EXPECT_THAT(Values(vendor, "game attempt"), ElementsAre(1, 1, 1));
        // Each() also accepts an empty list; the name lists above are what prove that the times
        // were sent.
        EXPECT_THAT(Values(vendor, "game time"), Each(Gt(0)));
    }
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(GameAnalyticsTest, AWinIsReportedForItsOwnLevelHoweverSoonTheNextOneStarts) {
    StartOnPlainCourse();
    Shoot(kIntoTheWater);
    Shoot(kIntoTheCup);
    // Raising the event stands in for the tap on the button, so the next level can be loaded
    // within the 1.5 seconds before the win is reported.
    GameEvents::Get().OnClickedTapToContinueEndGame.Raise();
    WaitUntil([] { return !LevelManager::InTransition(); });
    Wait(0.1);
    ASSERT_THAT(Parameters("amplitude", "end game"), SizeIs(1)) << "The win should still be pending";
    // The next game begins while the win is still pending. A report that looked up the current
    // level when it is sent would name the wrong one.
    Golfer::Shoot({0, 0});
    Wait(2);

    EXPECT_THAT(Parameters("amplitude", "start game"), SizeIs(2));
    // The first end is the fall. The second must carry the counts, template and level of the
    // course that was won, although another is being played by then.
    EXPECT_THAT(Parameters("amplitude", "end game"),
                ElementsAre(_, AllOf(HasSubstr(R"("resetcount":1,"fallcount":1,"leveltemplatename":"classic_plain")"),
                                     EndsWith(R"("level":0})"))));
    EXPECT_EQ(StagesCleared(), R"({"Classic":0})");
}

TEST_F(GameAnalyticsTest, ARewardLevelReportsItsOwnEnd) {
    // The added Hard hole keeps the level open after the first cup, so the three balls can be used
    // up as one hit and two misses.
    StartOnPlainCourse("reward_plain",
                       "  - {use: templates/hole, at: [6, 0, 8], HoleController: {difficultyType: Hard}}");
    Shoot(kIntoTheCup);
    ShootAndReset();
    ShootAndReset();
    Tap("NoThanks");
    Wait(2);
    // The two resets come as ends of their own before the end of the level. That one is matched in
    // pieces, because the seconds spent vary.
    EXPECT_THAT(Parameters("amplitude", "end game"),
                ElementsAre(HasSubstr("ResetButton"), HasSubstr("ResetButton"),
                            AllOf(StartsWith(R"({"score":0,"status":"FAIL")"),
                                  HasSubstr(R"("completion":1,"ballslaunched":3,"ballsmissed":2,"ballsinhole":1,)"
                                            R"("easyholewon":true,"mediumholewon":false,"hardholewon":false,)"
                                            R"("rewardedswatched":0,"timespentseconds":)"),
                                  HasSubstr(R"("leveltemplatename":"reward_plain")"),
                                  HasSubstr(R"("mode":"Classic_Special")"))));

    StartOn("reward_01");
    FinishLevel();
    // Earlier ends may still be in the outbox, so the last one is taken.
    EXPECT_THAT(Parameters("amplitude", "end game").back(), StartsWith(R"({"score":0,"status":"COMPLETE")"));
}

}  // namespace
}  // namespace Game
