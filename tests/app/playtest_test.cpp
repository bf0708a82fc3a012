/*
 * Drives the game by text commands and checks the JSON replies. SetUp starts the game, Run hands
 * the fixture itself to RunCommand, and Look parses the reply to "look", so commands and direct
 * calls such as Solve act on the same game.
 */
#include "playtest/commands.h"
#include "support/game/game_test.h"

namespace Holmira {
namespace {

using Dravix::Shell::JSONNode;
using testing::StartsWith;

class PlaytestTest : public Testing::GameTest {
protected:
    void SetUp() override { Start(); }
    std::string Run(std::string_view line) { return RunCommand(*this, line); }
    JSONNode Look() { return JSONNode::Parse(Run("look")); }
};

TEST_F(PlaytestTest, PlaysALevelAndGoesOnToTheNext) {
    EXPECT_THAT(Run("look"), StartsWith(R"({"state":"Home","level":"classic_01","ball":[)"));
    Run("solve");
    EXPECT_TRUE(Look()["traveling"] == true);
    Run("wait 8");
    EXPECT_EQ(Look()["state"].Value(), "EndWin");
    EXPECT_EQ(Run("tap Continue"), R"({"ok":true})");
    Run("restart hard");
    EXPECT_EQ(Look()["level"].Value(), "classic_02");
}

TEST_F(PlaytestTest, AShotStandsStillInTheBackground) {
    for (const char* line : {"wait 1", "shoot 0 -60", "wait 0.2", "focus 0"}) Run(line);
    const std::string ball = Look()["ball"].Value();
    Run("wait 5");
    EXPECT_EQ(Look()["ball"].Value(), ball);
    Run("focus 1");
    // Movement after focus returns shows that the ball was held in mid-shot and had not simply
    // come to rest.
    EXPECT_NE(Look()["ball"].Value(), ball);
}

TEST_F(PlaytestTest, PreferencesKeepTheirTypeAcrossARestart) {
    // The second value starts with digits, yet must come back as a string.
    for (const char* line : {"set Whole -12", "set Words 12 of them", "restart"}) Run(line);
    EXPECT_EQ(Run("get Whole"), R"({"value":-12})");
    EXPECT_EQ(Run("get Words"), R"({"value":"12 of them"})");
    EXPECT_EQ(Run("get Missing"), R"({"value":null})");
}

TEST_F(PlaytestTest, WhatCannotBeDoneIsAnErrorAndTheGameGoesOn) {
    // The byte 0xFF is not valid UTF-8, and even that line must be answered with an error object.
    for (const char* line :
         {"", "fly", "wait", "wait -1", "wait nan", "shoot 1", "shoot 1 inf", "tap Continue", "solve 7", "focus 2",
          "get", "restart now", "level classic_none", "level \xff", "screenshot /no/such/folder/picture.png"}) {
        EXPECT_THAT(Run(line), StartsWith(R"({"error":")")) << line;
    }
    // A win on the same game shows that the failed lines left it playable.
    Solve();
    EXPECT_EQ(State(), Game::GameStates::EndWin);
}

}  // namespace
}  // namespace Holmira
