/*
 * Builds a list of step makers and plays it as one coroutine on the main-thread executor. The Add
 * methods append makers to a shared State, RunRepeat clears the stop flags and hands the sequence
 * to the executor, and RunOn starts GlobalRoutine, which calls each maker and awaits the routine
 * it returns. Stop and StopNow only set flags in that State, which the running coroutine reads
 * between steps or rounds.
 */
#include "shell/core/runtime/sequence.h"

#include <vector>

#include "engine/core/time.h"
#include "shell/core/log/shell_log.h"
#include "shell/core/runtime/main_thread_executor.h"

namespace Dravix::Shell {

using Engine::Routine;

struct Sequence::State {
    std::vector<StepMaker> steps;
    bool stopNow = false;
    bool stop = false;
    Engine::RoutineHandle runner;
    bool starting = false;  ///< The runner is on its way to its first wait, and has no handle yet.
};

namespace {

Routine WaitFor(Engine::Wait wait) {
    co_await wait;
}

// Taken by value, so the coroutine frame owns its copy of the function while it is suspended.
Routine CallAndRest(Sequence::Action function) {
    function();
    co_await Engine::NextFrame();
}

Routine RunShared(std::shared_ptr<Routine> routine) {
    co_await *routine;
}

}  // namespace

Sequence::Sequence(StepMaker maker, float initialDelay, float repeatRate, int numberOfRepeat)
    : _state(std::make_shared<State>()) {
    if (maker) Add(std::move(maker)).RunRepeat(numberOfRepeat, initialDelay, repeatRate);
}

Sequence Sequence::AddAction(Action function) {
    return Add([function = std::move(function)] { return CallAndRest(function); });
}

Sequence Sequence::AddAction(Routine routine) {
    // std::function needs a copyable callable, so the routine sits behind a shared_ptr; each round
    // awaits that same routine.
    return Add([shared = std::make_shared<Routine>(std::move(routine))] { return RunShared(shared); });
}

Sequence Sequence::AddDelay(float time) {
    return Add([time] { return WaitFor(Engine::Seconds(time)); });
}

Sequence Sequence::AddRealTimeDelay(float time) {
    return Add([time] { return WaitFor(Engine::RealSeconds(time)); });
}

Sequence Sequence::AddFrameDelay(int frameCount) {
    return Add([frameCount] { return WaitFor(Engine::Frames(frameCount)); });
}

Sequence Sequence::WaitUntil(std::function<bool()> condition) {
    return Add([condition = std::move(condition)] { return WaitFor(Engine::Until(condition)); });
}

Sequence Sequence::AddSequence(const Sequence& seq) {
    // The list is copied first: adding a sequence to itself would otherwise grow the vector under
    // its own loop. Steps A, B become A, B, A, B.
    for (const StepMaker& step : std::vector(seq._state->steps)) Add(step);
    return *this;
}

void Sequence::Clear() {
    _state->steps.clear();
}

Sequence Sequence::Add(StepMaker maker) {
    _state->steps.push_back(std::move(maker));
    return *this;
}

void Sequence::RunRepeat(int numberOfRepeat, float initialDelay, float repeatRate) const {
    if (IsRunning()) return ShellLog::LogWarning(IS_RUNNING);
    // Cleared only after the check above, so a refused call leaves a pending stop of the current
    // run in force.
    _state->stopNow = _state->stop = false;
    MainThreadExecutor::StartSequence(*this, numberOfRepeat, initialDelay, repeatRate);
}

void Sequence::RunOn(MainThreadExecutor& executor, float initialDelay, float repeatRate, int numberOfRepeat) const {
    const std::shared_ptr<State> state = _state;  // The first step may drop this handle.
    state->starting = true;
    state->runner = executor.StartRoutine(GlobalRoutine(state, initialDelay, repeatRate, numberOfRepeat));
    state->starting = false;
}

bool Sequence::IsRunning() const {
    // The runner itself is asked, so that one which a step's exception or the executor has ended counts as idle.
    return _state->starting || _state->runner.IsRunning();
}

void Sequence::Stop() const {
    if (!IsRunning()) ShellLog::LogWarning(IS_NOT_RUNNING);
    _state->stop = true;
}

void Sequence::StopNow() const {
    if (!IsRunning()) ShellLog::LogWarning(LogSource::Sequence, IS_NOT_RUNNING);
    _state->stopNow = true;
}

Routine Sequence::GlobalRoutine(std::shared_ptr<State> state, float initialDelay, float repeatRate,
                                int numberOfRepeat) {
    if (initialDelay > 0) co_await Engine::Seconds(initialDelay);
    for (int remaining = numberOfRepeat;;) {
        const auto roundBegan = Engine::Time::Frame();
        // The size is read anew before each step, so steps added during a run join the round and
        // Clear ends it.
        for (std::size_t i = 0; i < state->steps.size() && !state->stopNow; ++i) {
            const StepMaker step = state->steps[i];  // A step may change the list.
            co_await step();
        }
        // With 3 rounds, remaining falls to 2, 1 and 0 and the third round is the last; a count of
        // 0 still plays one round.
        if (state->stop || state->stopNow || (numberOfRepeat != kForever && --remaining < 1)) co_return;

        if (repeatRate > 0) {
            co_await Engine::Seconds(repeatRate);
        } else if (numberOfRepeat == kForever && Engine::Time::Frame() == roundBegan) {
            co_await Engine::NextFrame();  // Endless rounds that never wait would hang the frame.
        }
    }
}

}  // namespace Dravix::Shell
