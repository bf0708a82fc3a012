/*
 * Keeps the started coroutines and resumes each when its wait is over. `Start` runs a coroutine at
 * once. On its way it calls `Wait` or `WaitForSignal`, which note in the strand behind `_running`
 * where to go on, so both may be called only from inside a resumed coroutine. Stopping merely
 * marks a strand; `DropEnded` frees it later.
 */
#include "engine/core/scheduler.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {

struct Strand {
    std::coroutine_handle<> outermost;
    // The coroutine to resume next, while `outermost` decides whether the whole strand is done and
    // is the one destroyed.
    std::coroutine_handle<> waiting;
    Lifetime owner;
    std::function<bool()> isOver;  ///< Empty while it runs or waits for a signal.
    std::uint64_t restingSince = 0;
    bool stopped = false;

    // `stopped` must be asked first: after `Free` the handle is null, and `done` may not be called
    // on it.
    bool HasEnded() const { return stopped || owner.HasEnded() || outermost.done(); }

    void Free() {
        stopped = true;
        isOver = nullptr;
        std::exchange(outermost, nullptr).destroy();
    }
};

bool RoutineHandle::IsRunning() const {
    const auto strand = _strand.lock();
    return strand && !strand->HasEnded();
}

void RoutineHandle::Stop() const {
    if (const auto strand = _strand.lock()) strand->stopped = true;
}

Scheduler::~Scheduler() {
    DropAll();
}

RoutineHandle Scheduler::Start(std::coroutine_handle<> coroutine, Lifetime owner) {
    const auto strand = std::make_shared<Strand>();
    strand->outermost = strand->waiting = coroutine;
    strand->owner = std::move(owner);
    _strands.push_back(strand);
    Resume(strand);
    return RoutineHandle(strand);
}

void Scheduler::Wait(std::coroutine_handle<> coroutine, std::function<bool()> isOver) {
    _running->waiting = coroutine;
    _running->isOver = std::move(isOver);
    // `ResumeDue` skips a strand that began to rest in the same frame, so even a wait that is over
    // at once lasts until the next one.
    _running->restingSince = Time::Frame();
}

std::function<void()> Scheduler::WaitForSignal(std::coroutine_handle<> coroutine) {
    _running->waiting = coroutine;
    return [this, resting = std::weak_ptr(_running)] {
        if (const auto strand = resting.lock()) Resume(strand);
    };
}

void Scheduler::ResumeDue() {
    const std::uint64_t frame = Time::Frame();
    // The count is taken beforehand, so routines started during the pass are left for the next
    // frame. The strand is held by a copied pointer, as a start may make the vector move its
    // elements.
    for (std::size_t i = 0, count = _strands.size(); i < count; ++i) {
        const std::shared_ptr<Strand> strand = _strands[i];
        if (!strand->isOver || strand->restingSince == frame || strand->HasEnded()) continue;
        try {
            if (!strand->isOver()) continue;
        } catch (const std::exception& error) {
            Log::Exception(error);
            // A condition that throws ends its routine: `Resume` then returns without running it.
            strand->stopped = true;
        }
        Resume(strand);
    }
}

void Scheduler::Resume(const std::shared_ptr<Strand>& strand) {
    if (strand->HasEnded()) return;
    strand->isOver = nullptr;
    // A routine may start another while it runs. The outer strand is put back afterwards, so that
    // its own next `Wait` finds itself.
    auto interrupted = std::exchange(_running, strand);
    strand->waiting.resume();
    _running = std::move(interrupted);
}

void Scheduler::DropEnded() {
    // Freeing runs destructors, which may start or stop others: the list is put in order first.
    std::vector<std::shared_ptr<Strand>> ended;
    std::erase_if(_strands, [&ended](const std::shared_ptr<Strand>& strand) {
        if (!strand->HasEnded()) return false;
        ended.push_back(strand);
        return true;
    });
    for (const auto& strand : ended) strand->Free();
}

void Scheduler::DropAll() {
    // Destructors run by the freeing may start new routines, so this repeats until none is left.
    while (!_strands.empty()) {
        for (const auto& strand : _strands) strand->stopped = true;
        DropEnded();
    }
}

}  // namespace Engine
