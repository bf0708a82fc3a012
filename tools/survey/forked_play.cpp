/*
 * Plays many shots from the same running game by forking it. Each worker process takes shots from
 * a shared counter, runs its copy of the game up to the shot's frame, and forks once more to play
 * the shot. The results come back through shared memory, which must be mapped before the first
 * fork so that all processes see the same pages.
 */
#include "survey/forked_play.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <span>
#include <stdexcept>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/golfer.h"
#include "survey/shot_watcher.h"

namespace Holmira {
namespace {

/// Values that a process shares with those that it forks.
template <class T>
class SharedArray {
public:
    explicit SharedArray(std::size_t count) {
        void* memory = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::runtime_error("Cannot map shared memory");
        _values = {static_cast<T*>(memory), count};
        std::uninitialized_value_construct(_values.begin(), _values.end());
    }
    // Only unmaps: the elements' destructors are not run, so the type must not need them.
    ~SharedArray() { munmap(_values.data(), _values.size_bytes()); }
    SharedArray(const SharedArray&) = delete;
    SharedArray& operator=(const SharedArray&) = delete;

    T& operator[](std::size_t index) const { return _values[index]; }

private:
    std::span<T> _values;
};

/// Runs `work` in a copy of this process, which then ends without running destructors. Negative when it cannot.
pid_t Fork(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child != 0) return child;
    try {
        work();
        // Leaves here and not by returning, or the child would go on with its parent's code.
        _exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        _exit(EXIT_FAILURE);
    }
}

bool EndsWell(pid_t child) {
    int status = 0;
    // The test for a positive id comes first, because `waitpid` with -1 would wait for any child.
    // A status of 0 means exit code 0 and no signal.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

std::vector<PlayedShot> PlayForked(Golfer& golfer, const std::vector<Shot>& shots, int jobs) {
    if (shots.empty()) return {};

    // In the order of time, so that each worker runs the wait for a shot's moment only once.
    std::vector<std::size_t> order(shots.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](std::size_t index) { return shots[index].frame; });

    const SharedArray<ShotResult> results(shots.size());
    const SharedArray<std::atomic<std::size_t>> taken(1);
    const auto work = [&] {
        // The atomic increment gives each turn to one worker only. The turns a worker gets always
        // rise, and so do their frames, so from one shot to the next it never has to go back.
        for (std::size_t turn = taken[0]++; turn < order.size(); turn = taken[0]++) {
            const Shot& shot = shots[order[turn]];
            golfer.RunFrames(shot.frame - golfer.LevelAge());
            // The shot is played in a further copy, so the worker's own game stays at the moment
            // before it and can run on to the next shot.
            if (EndsWell(Fork([&] { results[order[turn]] = WatchShot(golfer, shot.drag); }))) continue;
            // Thrown inside a worker, this is printed by `Fork` and becomes a failure code, which
            // the parent sees when it waits.
            throw std::runtime_error("Lost the drag " + std::to_string(shot.drag.x) + " " +
                                     std::to_string(shot.drag.y));
        }
    };

    std::vector<pid_t> workers(std::min<std::size_t>(jobs, shots.size()));
    for (pid_t& worker : workers) worker = Fork(work);
    // Counting visits every worker, so all of them have been waited for before the exception is
    // thrown.
    if (std::ranges::count_if(workers, EndsWell) < std::ssize(workers)) throw std::runtime_error("A shot crashed");

    std::vector<PlayedShot> played;
    // The results are stored by the shot's original index, so they come back in the caller's order
    // and not in that of time.
    for (std::size_t index = 0; index < shots.size(); ++index) played.push_back({shots[index], results[index]});
    return played;
}

}  // namespace Holmira
