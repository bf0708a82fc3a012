/*
 * Builds small state machines from YAML text, drives them by parameters or by direct calls, and
 * checks the order of the state changes. Parameters only take effect when a frame runs, while
 * SetState() and the button act at once. Changes are noted as texts such as "A>B", and what cannot
 * be done is checked through the logged errors and warnings. The last test runs the game's own
 * flow through a long series of triggers.
 */
#include "gameflow/game_flow.h"

#include "engine/content/content_node.h"
#include "engine/ui/button.h"
#include "gameflow/entry_node.h"
#include "gameflow/game_flow_events.h"
#include "gameflow/game_flow_graph.h"
#include "gameflow/register_types.h"
#include "support/engine_test.h"

namespace Dravix::GameFlow {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GameFlowTest : public Testing::EngineTest {
protected:
    // The types must be registered before MakeFlow() reads content that names them. The listener
    // needs a previous state; entering A at the start adds nothing to the list.
    void Configure() override {
        Dravix::GameFlow::RegisterTypes();
        GameFlowEvents::OnGameStateChanged().Add([this](Ref<GameState> current, Ref<GameState> previous) {
            changes.push_back(previous->name + ">" + current->name);
        });
    }

    /// A flow that starts in A, of the states A, B and C.
    GameFlow& MakeFlow(const std::string& transitions) {
        // Parameters given by name alone are triggers; the others state their type. The
        // transitions are pasted in as YAML, and their order matters, since the first that passes
        // is taken.
        SceneObject& object = Make(R"(
GameFlow:
  parameters: [Go, Again, {name: Lives, type: Int, value: 2}, {name: Speed, type: Float}, {name: Open, type: Bool}]
  gameStateData: [{name: A}, {name: B}, {name: C}]
  graph: {states: {A: 1, B: 2, C: 3}, entry: A, transitions: [)" +
                                   transitions + "]}");
        // Lets the flow start and settle in A before a test touches it.
        RunFrames();
        return object.RequireComponent<GameFlow>();
    }

    std::vector<std::string> changes;
};

TEST_F(GameFlowTest, FollowsTheFirstPassingTransitionsAtTheEndOfTheFrame) {
    // The first transition has no condition and is never taken by itself; such a transition only
    // permits a SetState() call.
    GameFlow& flow = MakeFlow(
        "{from: A, to: C}, {from: A, to: B, when: [Go]}, {from: A, to: C, when: [Go]}, "
        "{from: B, to: C, when: [Again]}, {from: C, to: A, when: [Go]}");
    // Nothing in A waits for this trigger, so it stays set. Later Go leads from A to B, Again
    // leads on to C, and there the flow rests because Go was used up on the way.
    flow.SetTrigger("Again");
    RunFrames();
    flow.SetTrigger(flow.GetParameterId("Go"));
    EXPECT_THAT(changes, IsEmpty());
    RunFrames(2);
    EXPECT_THAT(changes, ElementsAre("A>B", "B>C"));
}

TEST_F(GameFlowTest, ATriggerOutlastsAConditionThatFails) {
    GameFlow& flow = MakeFlow("{from: A, to: B, when: [Go, [Lives, Less, 2], [Speed, Greater, 0.5], [Open, IfNot]]}");
    flow.SetTrigger("Go");
    flow.SetInt("Lives", 1);
    flow.SetFloat("Speed", 0.75f);
    // The one condition that fails: 1 is less than 2 and 0.75 is greater than 0.5, but Open must
    // be false.
    flow.SetBool("Open", true);
    RunFrames();
    EXPECT_THAT(changes, IsEmpty());
    EXPECT_EQ(std::tuple(flow.GetInt("Lives"), flow.GetFloat("Speed"), flow.GetBool("Open")),
              std::tuple(1, 0.75f, true));
    // Go is not set again; the failed check has to have left it in place.
    flow.SetBool("Open", false);
    RunFrames();
    EXPECT_THAT(changes, ElementsAre("A>B"));
}

TEST_F(GameFlowTest, ThresholdsRoundToEvenAndUnsuitableModesFail) {
    using enum GameTransitionConditionMode;
    GameTransition transition;
    transition.name = "T";
    // 2.5 becomes 2 and 3.5 becomes 4. Rounding halves up would fail the first check, and cutting
    // off the fraction would fail the second.
    EXPECT_TRUE(transition.CheckCondition(2, 2.5f, Equals));
    EXPECT_FALSE(transition.CheckCondition(4, 3.5f, NotEquals));
    // The type of the first argument chooses the check: as a float, even 1 against 1 fails,
    // because Equals is for ints only.
    EXPECT_FALSE(transition.CheckCondition(1.0f, 1, Equals));
    EXPECT_FALSE(transition.CheckCondition(1, 1, If));
    EXPECT_FALSE(transition.CheckCondition(true, Greater));
    const std::string start = "[GameFlow] Check for transition T failed. ";
    EXPECT_THAT(TakeErrors(), ElementsAre(start + "Equals is not a valid mode for a float condition.",
                                          start + "If is not a valid mode for an int condition.",
                                          start + "Greater is not a valid mode for an bool condition."));
}

TEST_F(GameFlowTest, ListenersSeeTheStateThatTheyBelongTo) {
    GameFlow& flow = MakeFlow("{from: A, to: B}, {from: B, to: A}");
    const auto note = [&] { changes.push_back("in " + flow.CurrentState()->name); };
    flow.AddOnDisableStateListener(1, note);
    flow.AddOnEnableStateListener(2, note);
    // Adds a listener and removes it at once by the id that Add returned. Were it still there,
    // leaving B would add another note.
    flow.RemoveOnDisableStateListener(2, flow.AddOnDisableStateListener(2, note));
    flow.RemoveOnEnableStateListener(1, flow.AddOnEnableStateListener(1, note));
    EXPECT_TRUE(flow.SetState(2));
    EXPECT_TRUE(flow.SetState(flow.entryState.Get()));
    // Both listeners run before the change is announced: the first while A is still current, the
    // second when B already is.
    EXPECT_THAT(changes, ElementsAre("in A", "in B", "A>B", "B>A"));
}

TEST_F(GameFlowTest, WhatCannotBeDoneIsLoggedAndChangesNothing) {
    GameFlow& flow = MakeFlow("{from: A, to: A}");
    // Three different refusals: A is already current, in spite of its transition to itself; B
    // exists but no transition leads there; 9 is no state.
    for (const int id : {1, 2, 9}) EXPECT_FALSE(flow.SetState(id));
    EXPECT_FALSE(flow.SetState(nullptr));
    EXPECT_EQ(flow.GetParameterId("Nope"), -1);
    flow.SetTrigger(-7);
    // Lives is an int of value 2, and asking for it as a float gives 0, not a converted 2.
    EXPECT_EQ(flow.GetFloat("Lives"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("[GameFlow] SetState failed, already in state A!",
                                          "[GameFlow] SetState failed, no transition found from states A to B",
                                          "[GameFlow] SetState failed, no state found for id 9",
                                          "[GameFlow] SetState failed, provided state is null!",
                                          "[GameFlow] GetParameterId failed, no parameter found with the name Nope"));
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("[GameFlow] SetTrigger failed, no trigger parameter found with the id -7",
                            "[GameFlow] GetFloat failed, no float parameter found with the name Lives"));
    EXPECT_THAT(changes, IsEmpty());
}

TEST_F(GameFlowTest, AnEndlessCycleStopsWithOneError) {
    // A bool is not used up as a trigger is, so both transitions keep passing. The flow must break
    // off, and say so once, not in every frame.
    MakeFlow("{from: A, to: B, when: [Open]}, {from: B, to: A, when: [Open]}").SetBool("Open", true);
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("endless cycle")));
}

TEST_F(GameFlowTest, AGraphThatNamesAnUnknownStateIsRefused) {
    EXPECT_THAT([this] { MakeFlow("{from: A, to: D}"); }, testing::ThrowsMessage<ContentError>(HasSubstr("'D'")));
}

TEST_F(GameFlowTest, EditingTheGraphMovesTheEntryAndNeverJoinsTwoTransitions) {
    GameFlow& flow = MakeFlow("{from: A, to: B}");
    GameFlowGraph& graph = *flow.graph;
    NodePort& entry = graph.Nodes<EntryNode>().at(0)->output;
    // The flow's entry follows the graph's connections: cutting this one leaves no entry state,
    // and the next connection sets a new one.
    entry.Disconnect(graph.StateNamed("A").input);
    EXPECT_FALSE(flow.entryState);
    entry.Connect(graph.StateNamed("C").input);
    EXPECT_EQ(flow.entryState->ToString(), "[GameState name=C, id=3]");

    auto& loose = graph.AddNode<GameTransition>("Loose");
    // Two transitions cannot be joined, as a state must stand between them; the connection is
    // dropped without a message.
    loose.output.Connect(graph.Nodes<GameTransition>().at(0)->input);
    EXPECT_THAT(loose.output.Connections(), IsEmpty());
    EXPECT_EQ(loose.GetIdentifiablesWithSameTypeFromGraph().size(), 2u);

    loose.conditions = {{.parameterId = 5}};
    graph.StateNamed("A").output.Connect(loose.input);
    // The flow still stands in A, although the entry is now C. Loose fails twice over, by its
    // unknown parameter and its missing target, and each gets its own warning.
    EXPECT_FALSE(flow.SetState());
    EXPECT_THAT(TakeWarnings(), ElementsAre("[GameFlow] No parameter found with id 5 for transition Loose",
                                            "[GameFlow] GameTransition Loose has no output GameState."));
}

TEST_F(GameFlowTest, AButtonForcesItsState) {
    MakeFlow("{from: A, to: B, when: [Go]}");
    // Go was never set and no frame runs: the click alone makes the change.
    Make("{Button: {}, SetGameStateButton: {gameStateId: 2}}").RequireComponent<Button>().onClick.Raise();
    EXPECT_THAT(changes, ElementsAre("A>B"));
}

TEST_F(GameFlowTest, NoLeftOverTriggerMisleadsTheGamesOwnFlow) {
    GameFlow& flow = Template<GameFlow>("templates/game_flow").Instantiate();
    RunFrames();
    // A valid id may be negative, so a failed lookup is known by -1 and not by its sign.
    EXPECT_EQ(flow.GetParameterId("Win"), -2004386410);

    // Each pair is a trigger and the state expected after it. The second Start finds the flow
    // already in InGame; if it stayed set, it would carry the flow out of Home right after
    // Continue.
    const std::pair<const char*, const char*> steps[] = {
        // The mode is changed in the middle of a level, which is then won.
        {"Start", "InGame"},
        {"Start", "InGame"},
        {"Win", "EndWin"},
        {"Continue", "Home"},
        // The same, into a reward level.
        {"Start", "InGame"},
        {"Start", "InGame"},
        {"SpecialLevelExit", "Home"},
        // Every trigger once too often.
        {"SpecialLevelExit", "Home"},
        {"Continue", "Home"},
        {"Start", "InGame"},
        {"Win", "EndWin"},
        {"Win", "EndWin"},
        {"Continue", "Home"},
        {"Start", "InGame"},
        {"Continue", "InGame"}};
    for (const auto& [trigger, state] : steps) {
        flow.SetTrigger(trigger);
        RunFrames();
        // Stops at the first wrong state, since each later step builds on it.
        ASSERT_EQ(flow.CurrentState()->name, state) << "after " << trigger << ", change " << changes.size();
    }

    // The flow is in InGame, where Win would lead to EndWin. The reset comes before any frame and
    // must clear the trigger as well as return to Home.
    flow.SetTrigger("Win");
    flow.ResetToEntryState();
    EXPECT_FALSE(flow.SetState());
    EXPECT_EQ(flow.CurrentState()->name, "Home");
}

}  // namespace
}  // namespace Dravix::GameFlow
