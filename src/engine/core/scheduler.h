#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"

namespace Engine {

/// One running routine or task, with the routines that it waits for nested in it.
struct Strand;

/// A started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Strand> strand) : _strand(std::move(strand)) {}

    bool IsRunning() const;

    /// The routine is never resumed again.
    void Stop() const;

private:
    std::weak_ptr<Strand> _strand;
};

/// Runs every routine and task of the run, on the main thread, in the order in which they were started.
class Scheduler {
public:
    ~Scheduler();

    /// Takes a suspended coroutine over and runs it to its first wait. It is dropped when `owner` ends.
    RoutineHandle Start(std::coroutine_handle<> coroutine, Lifetime owner);

    /// Lets the running coroutine rest until a later frame in which `isOver` answers true.
    void Wait(std::coroutine_handle<> coroutine, std::function<bool()> isOver);

    /// Lets the running coroutine rest until the returned function is called.
    std::function<void()> WaitForSignal(std::coroutine_handle<> coroutine);

    /// Resumes those whose wait is over. A step of the frame.
    void ResumeDue();

    /// Frees those that have ended or lost their owner. It comes before the owners' memory is freed.
    void DropEnded();

    void DropAll();

private:
    void Resume(const std::shared_ptr<Strand>& strand);

    std::vector<std::shared_ptr<Strand>> _strands;
    std::shared_ptr<Strand> _running;
};

}  // namespace Engine
