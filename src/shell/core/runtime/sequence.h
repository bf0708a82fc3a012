#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/routine.h"

namespace Dravix::Shell {

class MainThreadExecutor;

/// A list of steps that runs once or in rounds, on the main-thread executor. It is a handle: copies share the
/// steps and the state, and a run goes on when the last of them has gone.
///
///     Sequence::Create().AddFrameDelay(1).AddAction(reset).Run();
class Sequence {
public:
    static constexpr const char* IS_NOT_RUNNING = "Sequence is not Running";
    static constexpr const char* IS_RUNNING = "Sequence is already Running";

    /// As a number of rounds: no end.
    static constexpr int kForever = -1;

    using Action = std::function<void()>;
    using StepMaker = std::function<Engine::Routine()>;

    /// With a maker, it starts at once with that one step.
    explicit Sequence(StepMaker maker = {}, float initialDelay = 0, float repeatRate = -1, int numberOfRepeat = 1);
    static Sequence Create() { return Sequence(); }

    /// Calls the action, and goes on one frame later.
    Sequence AddAction(Action function);
    /// Runs the routine to its end. In later rounds it has ended already.
    Sequence AddAction(Engine::Routine routine);
    Sequence AddDelay(float time);
    Sequence AddRealTimeDelay(float time);
    Sequence AddFrameDelay(int frameCount);
    Sequence WaitUntil(std::function<bool()> condition);
    /// Appends the steps that `seq` has now.
    Sequence AddSequence(const Sequence& seq);
    void Clear();

    /// With no delay, the first step runs inside the call. Delays are scaled seconds.
    void Run(float delay = 0) const { RunRepeat(1, delay, 0); }
    void RunRepeat(int numberOfRepeat, float initialDelay, float repeatRate) const;
    /// For the executor.
    void RunOn(MainThreadExecutor& executor, float initialDelay, float repeatRate, int numberOfRepeat) const;

    bool IsRunning() const;
    /// Ends it after the round in progress.
    void Stop() const;
    /// Ends it before the next step.
    void StopNow() const;

    /// These start a sequence of one step, which cannot be stopped: an action, a routine or a `StepMaker`.
    template <class Step>
    static void Run(Step step, float delay) {
        RunRepeat(std::move(step), 1, delay, 0);
    }

    template <class Step>
    static void RunRepeat(Step step, int numberOfRepeat, float initialDelay, float repeatRate) {
        if constexpr (std::is_invocable_r_v<Engine::Routine, Step>) {
            const Sequence started(std::move(step), initialDelay, repeatRate, numberOfRepeat);
        } else {
            Create().AddAction(std::move(step)).RunRepeat(numberOfRepeat, initialDelay, repeatRate);
        }
    }

private:
    struct State;

    Sequence Add(StepMaker maker);
    static Engine::Routine GlobalRoutine(std::shared_ptr<State> state, float initialDelay, float repeatRate,
                                         int numberOfRepeat);

    std::shared_ptr<State> _state;
};

}  // namespace Dravix::Shell
