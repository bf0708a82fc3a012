/*
 * Covers the base layer that the rest of the engine stands on: rotations, events, random numbers,
 * state that lasts for one run, logging, routines, promises and tasks. Tests that need time run
 * frames and note in a trace which step happened when, so the order of the entries is the real
 * check. Restart ends the run and begins a new one, which must forget what the last run set and
 * must not resume what it cut off. Plain maths and events are tested without an engine.
 */
#include <set>
#include <thread>

#include "engine/core/per_run.h"
#include "engine/core/promise.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;
using CoreTest = Testing::EngineTest;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Math, RotationsAreLeftHandedAndRoundTrip) {
    ExpectNear(FromEuler({0, 90, 0}) * kForward, kRight);
    ExpectNear(FromEuler({90, 0, 0}) * kForward, -kUp);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3);
    EXPECT_NEAR(SignedAngle(kForward, -kRight, kUp), -90, 1e-3);
    // At 90 degrees about x the other two angles turn about the same axis, so the round trip holds
    // only because the third is 0 here. Angles come back in the range from 0 to 360.
    for (const Vector3& angles : {Vector3{20, 130, 300}, Vector3{290, 0, 45}, Vector3{90, 40, 0}}) {
        ExpectNear(ToEuler(FromEuler(angles)), angles);
    }
    // Looking straight up or down leaves no sideways direction to derive from the up axis, and
    // must still give a valid rotation.
    for (const Vector3& forward : {Vector3{1, 2, -3}, kUp, -kUp}) {
        ExpectNear(LookRotation(forward) * kForward, Normalized(forward));
    }
}

TEST(Event, CanBeChangedWhileItIsRaised) {
    Event<int> event;
    Trace heard;
    ListenerId second{};
    // The lambda reads first and second by reference, and only when the event is raised, when both
    // have been assigned.
    const ListenerId first = event.Add([&](int value) {
        heard.push_back("first " + std::to_string(value));
        event.Remove(first);
        event.Remove(second);
        event.Add([&] { heard.emplace_back("late"); });
    });
    second = event.Add([&] { heard.emplace_back("second"); });
    event.Add([&] { heard.emplace_back("third"); });

    // During this raise the first listener removes itself and the second, which is then skipped
    // although its turn had not come. The late listener it adds is heard from the next raise on.
    event.Raise(7);
    event.Raise(8);
    EXPECT_THAT(heard, ElementsAre("first 7", "third", "third", "late"));
}

TEST(Event, AMethodListensUntilItIsRemovedOrItsObjectGoes) {
    struct Counter : Object {
        explicit Counter(int& total) : sum(total) {}
        void Add(int value) { sum += value; }
        void AddOne() { ++sum; }
        // Refers to the test's own variable, so the total can still be read after the counter is
        // gone.
        int& sum;
    };
    int sum = 0;
    Event<int> event;
    auto counter = std::make_unique<Counter>(sum);
    event.Add(counter.get(), &Counter::Add);
    event.Add(counter.get(), &Counter::AddOne);
    // Adds 10 and 1, which makes 11. With Add removed the next raise makes 12, and the one after
    // the reset adds nothing.
    event.Raise(10);
    event.Remove(counter.get(), &Counter::Add);
    event.Raise(10);
    counter.reset();
    event.Raise(10);
    EXPECT_EQ(sum, 12);
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(CoreTest, ChanceRepeatsForASeedAndCoversItsRange) {
    const auto draw = [] {
        std::vector<int> numbers(60);
        // The upper end is exclusive: the results run from -1 to 2.
        for (int& number : numbers) number = Random().Range(-1, 3);
        return numbers;
    };
    const std::vector<int> first = draw();
    EXPECT_THAT(std::set(first.begin(), first.end()), ElementsAre(-1, 0, 1, 2));
    EXPECT_NE(draw(), first);
    // A new run starts the stream again from the same seed, so the first 60 numbers repeat.
    Restart();
    EXPECT_EQ(draw(), first);
}

TEST_F(CoreTest, ANewRunKeepsNothingOfTheLast) {
    struct Score {
        int value = 0;
    };
    PerRun<Score>().value = 5;
    Provide(std::make_shared<Score>());
    Time::SetScale(3);
    const Ref<SceneObject> kept = &SceneObject::Create("Kept");
    // This flag carries an object over a change of scene, but not into a new run.
    kept->KeepAcrossScenes();
    RunFrames(3);

    Restart();
    EXPECT_EQ(PerRun<Score>().value, 0);
    EXPECT_THROW(Service<Score>(), NullReferenceError);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::Frame(), 0u);
    EXPECT_FALSE(kept);
}

TEST_F(CoreTest, ALineFromAnotherThreadIsHeardInTheNextFrame) {
    // The thread has ended before the check, so the line is already written and is only held back
    // until a frame delivers it.
    std::thread([] { Log::Warning("from afar"); }).join();
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    RunFrames();
    EXPECT_THAT(TakeWarnings(), ElementsAre("from afar"));
}

// The wait and the name are copied into the routine, as it outlives the call. The trace is a
// reference and must live until the routine has finished.
Routine NoteAfter(Wait wait, std::string name, Trace& trace) {
    co_await wait;
    trace.push_back(name + " " + std::to_string(Time::Frame()));
}

TEST_F(CoreTest, EachWaitEndsInItsFrame) {
    Trace trace;
    Time::SetScale(0.5f);
    NoteAfter(Seconds(0.1), "scaled", trace).Start({});
    NoteAfter(RealSeconds(0.1), "real", trace).Start({});
    NoteAfter(Until([] { return Time::Frame() >= 4; }), "until", trace).Start({});
    NoteAfter(Frames(2), "two", trace).Start({});
    NoteAfter(Seconds(0), "no time", trace).Start({});
    NoteAfter(Frames(0), "none", trace).Start({});
    RunFrames(20);
    // No frames means no wait at all, whereas zero seconds still ends in the next frame. 0.1 s
    // takes 6 frames in real time and 12 at half speed.
    EXPECT_THAT(trace, ElementsAre("none 0", "no time 1", "two 2", "until 4", "real 6", "scaled 12"));
}

TEST_F(CoreTest, OnlyRealTimePassesInTheBackground) {
    Trace trace;
    const DateTime start = Time::Now();
    NoteAfter(Seconds(5), "scaled", trace).Start({});
    NoteAfter(RealSeconds(5), "real", trace).Start({});
    // Real waits count the 30 s spent in the background and end in the next frame. The scaled wait
    // of 5 s is still open even after a frame of 10 s.
    runtime->PassTime(30);
    EXPECT_EQ(Time::Now() - start, std::chrono::seconds(30));
    runtime->RunFrame(10);  // A hitch does not rush the game either.
    EXPECT_THAT(trace, ElementsAre("real 1"));
}

Routine ThrowSoon() {
    co_await NextFrame();
    throw std::runtime_error("inner");
}

Routine CatchAndThrow(Trace& trace) {
    try {
        // The exception of the awaited routine comes out of this co_await, so it can be caught
        // like that of a plain call.
        co_await ThrowSoon();
    } catch (const std::exception& error) {
        trace.emplace_back(error.what());
    }
    // No routine awaits this one, so the exception ends up in the log.
    throw std::runtime_error("outer");
}

TEST_F(CoreTest, AnExceptionReachesTheAwaitingRoutineAndThenTheLog) {
    Trace trace;
    const RoutineHandle handle = CatchAndThrow(trace).Start({});
    EXPECT_TRUE(handle.IsRunning());
    RunFrames();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(trace, ElementsAre("inner"));
    EXPECT_THAT(TakeErrors(), ElementsAre("outer"));
}

TEST_F(CoreTest, PromisesChainRecoverAndSettleOnce) {
    Trace trace;
    const Promise<int> first;
    Promise<std::string> second;
    first.Then([](int value) { return value * 2; })
        .Then([&](int value) {
            trace.push_back(std::to_string(value));
            // Returning a promise makes the chain wait for it, so the steps below stay silent
            // until second is settled.
            return second;
        })
        .Then([&] { trace.emplace_back("skipped"); })
        .Finally([&] { trace.emplace_back("finally"); })
        .Catch([&](const std::exception& error) { trace.emplace_back(error.what()); })
        .Then([&] { trace.emplace_back("on"); });

    first.Resolve(21);
    // A settled promise keeps its first value, so this 1 is ignored.
    first.Resolve(1);
    EXPECT_THAT(trace, ElementsAre("42"));
    // The rejection skips the plain step, still runs Finally and ends at Catch, after which the
    // chain goes on as resolved.
    second.Reject(std::runtime_error("failed"));
    EXPECT_THAT(trace, ElementsAre("42", "finally", "failed", "on"));
}

TEST_F(CoreTest, AllKeepsTheOrderAndTheFirstRejection) {
    const std::vector<Promise<int>> parts(2);
    const auto all = Promise<int>::All(parts);
    // The parts are settled in reverse, yet the results keep the order of the list: 1, 2.
    parts[1].Resolve(2);
    EXPECT_TRUE(all.IsPending());
    parts[0].Resolve(1);
    EXPECT_THAT(all.Result(), ElementsAre(1, 2));

    EXPECT_TRUE(Promise<>::All({}).IsResolved());
    // One part is still pending, but a single rejection is enough to settle the whole.
    EXPECT_THROW(Promise<>::All({{}, Promise<>::Rejected(std::range_error(""))}).Result(), std::range_error);
}

TEST_F(CoreTest, ARejectionThatNobodySeesIsLogged) {
    Promise<>::Rejected(std::runtime_error("ignored")).IgnoreFailure();
    // The failure passes through the second Then, which has no handler for it, and must be logged
    // once and not once for each link.
    Promise<>::Resolved().Then([] { throw std::runtime_error("lost"); }).Then([] {});
    EXPECT_THAT(TakeErrors(), ElementsAre("lost"));
}

Task<int> DoubleSoon(Promise<int> input) {
    const int value = co_await input;
    co_await Seconds(1);
    co_return value * 2;
}

TEST_F(CoreTest, ATaskAwaitsPromisesAndTime) {
    const Promise<int> good;
    const Promise<int> bad;
    const Task<int> doubled = DoubleSoon(good);
    const Task<int> failed = DoubleSoon(bad);
    good.Resolve(4);
    bad.Reject(std::range_error(""));
    // The awaited rejection ends the task at once, without a frame, and Result throws it again.
    EXPECT_THROW(failed.Result(), std::range_error);
    // The task has waited for its second since good was resolved. One second is 60 frames, so
    // after 59 it is still pending.
    RunFrames(59);
    EXPECT_TRUE(doubled.IsPending());
    RunFrames();
    EXPECT_EQ(doubled.Result(), 8);

    // One that the end of the run has cut off is never resumed.
    const Promise<int> late;
    const Task<int> cutOff = DoubleSoon(late);
    // The task is waiting for the promise when its run ends. Resolving the promise afterwards must
    // not wake it in the new run.
    Restart();
    late.Resolve(1);
    RunSeconds(2);
    EXPECT_TRUE(cutOff.IsPending());
}

}  // namespace
}  // namespace Engine
