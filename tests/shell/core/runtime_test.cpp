/*
 * Checks the services that live as long as the game: tagged logging, singletons, the main thread's
 * queues, the game timer and sequences of steps. Each test drives the engine by hand with
 * RunFrames, PassTime or Restart, so frames and seconds are exact and can be compared as numbers.
 * Actions made by Note write their name and frame into a shared trace, which thereby records order
 * and time together. Log lines are collected by level with the Take functions.
 */
#include <thread>

#include "engine/reflect/type_builder.h"
#include "shell/core/log/console_tag_enabler_object.h"
#include "shell/core/log/shell_log.h"
#include "shell/core/register_types.h"
#include "shell/core/runtime/game_timer.h"
#include "shell/core/runtime/main_thread_executor.h"
#include "shell/core/runtime/sequence.h"
#include "shell/core/singletons/persistent_singleton.h"
#include "shell/core/singletons/shell_static_data.h"
#include "shell/core/singletons/value_holders.h"
#include "support/engine_test.h"

namespace Dravix::Shell {

// The expected messages contain its full name, Dravix.Shell.Butler, so renaming it or moving it to
// another namespace changes them.
class Butler final : public PersistentSingleton<Butler> {};

// Only level is described and can come from an asset. inits counts the OnInit calls, so a second
// initialisation of the same instance would show.
struct Knobs final : AssetSingleton<Knobs> {
    static void Describe(Engine::TypeBuilder<Knobs>& type) { type.Field("level", &Knobs::level); }
    void OnInit() override { ++inits; }
    int level = 0;
    int inits = 0;
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ShellRuntimeTest : public Testing::EngineTest {
protected:
    void Configure() override {
        RegisterCoreTypes();
        Engine::Register<Butler, Knobs>();
    }

    /// An action that notes its name and the frame.
    std::function<void()> Note(const std::string& name) {
        // The frame is read when the action runs, not when Note is called, so "late1" means that
        // it ran in frame 1. The name is captured by value because the action outlives the call.
        return [this, name] { trace.push_back(name + std::to_string(Engine::Time::Frame())); };
    }

    std::vector<std::string> trace;
};

TEST_F(ShellRuntimeTest, ByDefaultOnlyTaggedAlarmsAndCustomTagsPrint) {
    ShellLog::Log(LogSource::Ads, "quiet");
    ShellLog::LogError("quiet");
    ShellLog::LogWarning("quiet");
    // Arguments are joined with blanks. A custom tag keeps its spelling, while the names of a
    // LogSource are written in lower case.
    ShellLog::Log(ShellLog::Tag("Mine"), "a", 1, "b");
    ShellLog::LogWarning(LogSource::CrossPromotion, "careful");
    ShellLog::LogError(LogSource::GDPR, "broken");
    EXPECT_THAT(TakeInfos(), ElementsAre("[Mine]: a 1 b"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("[crosspromotion]: careful"));
    EXPECT_THAT(TakeErrors(), ElementsAre("[gdpr]: broken"));
}

TEST_F(ShellRuntimeTest, TheSwitchesChooseThePlainLines) {
    // Shop is listed twice, first without a value and then enabled, and stays quiet: the first
    // entry counts, and a missing switch means off. Web is not listed and is quiet as well.
    WriteContent("resources/Console/ConsoleTagEnablerObject.yaml", R"(
ConsoleTagEnablerObject:
  CustomTagsEnabled: false
  TagsEnabled: [{source: Shell, enabled: true}, {source: Shop}, {source: Shop, enabled: true}]
)");
    // With Shell enabled, an untagged error comes out as an information line under the shell tag.
    ShellLog::LogError(std::runtime_error("thrown"));
    ShellLog::Log(LogSource::Shop, "quiet");
    ShellLog::Log(LogSource::Web, "quiet");
    ShellLog::Log(ShellLog::Tag("Mine"), "quiet");
    ShellLog::consoleTagEnablerObject().SetAllTags(true);
    ShellLog::Log(LogSource::Web, "heard");
    EXPECT_THAT(TakeInfos(), ElementsAre("[shell]: thrown", "[web]: heard"));
    EXPECT_EQ(ShellLog::consoleTagEnablerObject().GetTags().size(), 14u);
}

TEST_F(ShellRuntimeTest, APersistentSingletonIsFoundAndKeptUntilItIsDestroyed) {
    WriteContent("scenes/empty.yaml", "[]");
    const Engine::Ref<Butler> placed = &Make("{name: James, Butler: }").RequireComponent<Butler>();
    // The first access finds the placed object, logs that once and makes it outlast scene changes.
    // Loading the empty scene afterwards would otherwise take the object with it.
    EXPECT_EQ(Butler::Instance(), placed);
    Engine::Scenes::Load("empty");
    EXPECT_TRUE(placed && Butler::Instance() == placed);
    EXPECT_THAT(TakeInfos(), ElementsAre("[PersistentSingleton] Using instance already created: James"));

    placed->Owner().Destroy();
    // Once the instance has been destroyed, access gives null and a warning instead of quietly
    // making a new one.
    EXPECT_FALSE(Butler::Instance());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("'Dravix.Shell.Butler' already destroyed")));
}

TEST_F(ShellRuntimeTest, APersistentSingletonIsMadeWhenMissingAndReportsADouble) {
    const Engine::Ref<Butler> made = Butler::Instance();
    EXPECT_EQ(made->Name(), "~Dravix.Shell.Butler");
    EXPECT_EQ(Butler::Instance(), made);
    EXPECT_THAT(TakeInfos(), ElementsAre("[PersistentSingleton] An instance of Dravix.Shell.Butler is needed in the "
                                         "scene, so '~Dravix.Shell.Butler (Engine.SceneObject)' was created with "
                                         "KeepAcrossScenes."));
    // Starts over so that the instance made above is gone. Of the two placed Butlers the parent's
    // is used, and the child's is reported.
    Restart();
    Make("{name: First, Butler: , children: [{Butler: }]}");
    EXPECT_EQ(Butler::Instance()->Name(), "First");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("never be more than 1 singleton")));
}

TEST_F(ShellRuntimeTest, ASettingsAssetIsLookedForInOrder) {
    const auto fetch = [] {
        // Forgets the current instance so that the next access searches again; without this every
        // fetch would return the first one found.
        Knobs::SetInstance(nullptr);
        return Knobs::Instance().level;
    };
    // With no asset to be found, an instance with default values is made and initialised once.
    EXPECT_EQ(fetch(), 0);
    EXPECT_EQ(Knobs::Instance().inits, 1);
    WriteContent("resources/ShellData/Knobs.yaml", "Knobs: {level: 1}");
    EXPECT_EQ(fetch(), 1);

    Restart();
    WriteContent("resources/elsewhere.yaml", "Knobs: {level: 2}");
    Engine::Resources::Load<Knobs>("elsewhere");
    EXPECT_EQ(fetch(), 2);
    WriteContent("resources/Knobs.yaml", "Knobs: {level: 3}");
    EXPECT_EQ(fetch(), 3);
}

TEST_F(ShellRuntimeTest, StaticDataIgnoresTheEmptyKey) {
    WriteContent("resources/ShellStaticData.yaml", "ShellStaticData: {data: {a: one}}");
    ShellStaticData& store = ShellStaticData::Instance();
    store.Set("", "lost");
    EXPECT_EQ(store.Get("", "x"), "x");
    // The second argument is the fallback: "a" gives "one" from the asset until it is removed, and
    // "x" afterwards.
    EXPECT_EQ(store.Get("a", "x"), "one");
    store.Remove("a");
    EXPECT_EQ(store.Get("a", "x"), "x");
}

TEST(ObservableProperty, TellsOfEverySetBeforeItStores) {
    ObservableProperty<int> property(3);
    std::vector<int> seen;
    property.OnValueChanged = [&](int previous, int current) {
        // Reading the property inside the handler still gives the old value. Setting 3 and then 4
        // therefore notes 3, 3, 3 and 3, 4, 3, and the first triple shows that an equal value is
        // announced too.
        seen.insert(seen.end(), {previous, current, property});
    };
    property.SetValue(3);
    property.SetValue(4);
    EXPECT_THAT(seen, ElementsAre(3, 3, 3, 3, 4, 3));
}

TEST_F(ShellRuntimeTest, TheExecutorRunsEachQueueInItsPhase) {
    // The thread is joined before the first frame, so the queues are filled from outside the main
    // thread but the order stays predictable.
    std::thread([this] {
        MainThreadExecutor::ExecuteInLateUpdate(Note("late"));
        MainThreadExecutor::ExecuteInUpdate([this] {
            // Work queued by a running update action waits for the next frame, hence "nested2".
            // The exception thrown after it is logged and does not keep "update" from running in
            // frame 1.
            MainThreadExecutor::ExecuteInUpdate(Note("nested"));
            throw std::runtime_error("oops");
        });
        MainThreadExecutor::ExecuteInUpdate(Note("update"));
        MainThreadExecutor::ExecuteInFixedUpdate(Note("step"));
    }).join();
    MainThreadExecutor::ExecuteInFixedUpdate(nullptr);
    EXPECT_THROW(MainThreadExecutor::ExecuteInUpdate(nullptr), std::invalid_argument);
    RunFrames(3);
    EXPECT_THAT(trace, ElementsAre("step1", "update1", "late1", "nested2"));
    EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
}

TEST_F(ShellRuntimeTest, TheTimerLeavesOutTheBackgroundBeforeOthersHearOfIt) {
    std::vector<double> times;
    MainThreadExecutor::ExecuteOnEachApplicationFocus([&](bool) { times.push_back(GameTimer::GetTime()); });
    MainThreadExecutor::ExecuteOnApplicationFocus([&](bool) { times.push_back(-1); });
    GameTimer::GetTime();
    // Each round spends 2 seconds in front and 30 in the background. The repeated callback reads
    // 2, 2, 4, 4 instead of 2, 32, 34, 64, so the time away is already taken off when it hears of
    // the return. The one-time callback leaves its -1 at the first change and is then gone.
    for (int stay = 0; stay < 2; ++stay) {
        runtime->PassTime(2);
        runtime->SetFocus(false);
        runtime->PassTime(30);
        runtime->SetFocus(true);
    }
    EXPECT_THAT(times, ElementsAre(-1, 2, 2, 4, 4));
}

// The action is taken by value because the coroutine uses it after a suspension, when a reference
// to the caller's temporary would no longer be valid.
Engine::Routine RestThen(std::function<void()> action) {
    co_await Engine::Frames(2);
    action();
}

TEST_F(ShellRuntimeTest, EachStepTakesItsTime) {
    const Sequence sequence = Sequence::Create()
                                  .AddAction(Note("a"))
                                  .AddFrameDelay(2)
                                  .AddAction(RestThen(Note("routine")))
                                  .AddDelay(0.1f)
                                  .AddSequence(Sequence::Create().AddAction(Note("b")))
                                  .WaitUntil([] { return Engine::Time::Frame() >= 20; });
    // Two rounds, no initial delay, one second between them. An action takes a frame, so the frame
    // delay runs from 1 to 3, the routine rests until 5, and 0.1 seconds are 6 frames, giving b11.
    // The wait ends at 20, and 60 frames later comes a80. The routine is used up by then and takes
    // no time: 81 + 2 + 6 = 89.
    sequence.RunRepeat(2, 0, 1);
    EXPECT_THAT(trace, ElementsAre("a0"));
    // Starting a sequence that is already running adds no second run; the trace holds a0 once.
    sequence.Run();
    RunFrames(89);
    EXPECT_TRUE(sequence.IsRunning());
    RunFrames();
    EXPECT_FALSE(sequence.IsRunning());
    EXPECT_THAT(trace, ElementsAre("a0", "routine5", "b11", "a80", "b89"));
}

TEST_F(ShellRuntimeTest, OnlyRealTimeDelaysEndWhileTimeStandsStill) {
    Engine::Time::SetScale(0);
    // With a time scale of 0 this delay never ends. The real-time delay of 0.05 seconds passes in
    // 3 frames, and the routine counts frames and not seconds, so both still finish.
    Sequence::Run(Note("scaled"), 0.05f);
    Sequence::Create().AddRealTimeDelay(0.05f).AddAction(Note("real")).Run();
    MainThreadExecutor::ExecuteRoutine(RestThen(Note("hosted")));
    RunFrames(10);
    EXPECT_THAT(trace, ElementsAre("real3", "hosted3"));
}

TEST_F(ShellRuntimeTest, StopEndsTheRoundAndStopNowTheStep) {
    const Sequence sequence = Sequence::Create().AddAction(Note("a")).AddAction(Note("b"));
    for (const auto stop : {&Sequence::Stop, &Sequence::StopNow}) {
        sequence.RunRepeat(Sequence::kForever, 0, 0);
        // Two frames reach the "a" of the second round. After Stop that round is completed with
        // b3, whereas StopNow drops the pending step, so a12 is the last entry.
        RunFrames(2);
        (sequence.*stop)();
        RunFrames(8);
    }
    EXPECT_THAT(trace, ElementsAre("a0", "b1", "a2", "b3", "a10", "b11", "a12"));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    sequence.StopNow();
    EXPECT_THAT(TakeWarnings(), ElementsAre("[sequence]: Sequence is not Running"));
}

TEST_F(ShellRuntimeTest, ASequenceCanRunAgainAfterAStepHasThrown) {
    const Sequence sequence = Sequence::Create().AddFrameDelay(1).AddAction([] { throw std::runtime_error("oops"); });
    for (int run = 0; run < 2; ++run) {
        sequence.Run();
        RunFrames();
        // The exception ends the run and clears the running state; if it stayed set, the second
        // Run would do nothing and "oops" would be logged once.
        EXPECT_FALSE(sequence.IsRunning());
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("oops", "oops"));

    // Endless rounds that never wait must not hang the frame.
    Sequence::Create().RunRepeat(Sequence::kForever, 0, 0);
    RunFrames();
}

}  // namespace
}  // namespace Dravix::Shell
