#pragma once

#include <functional>

#include "engine/core/lifetime.h"
#include "shell/core/runtime/sequence.h"

namespace Dravix::Shell {

/// Runs an action again after each failure, with a delay of game time that grows by a factor. A retry that is waiting
/// ends with this object.
class ExponentialBackOff {
public:
    static constexpr int kNoLimit = -1;

    /// The action takes the number of the attempt, from 0. Failure number `maximumRepetition` ends the series.
    ExponentialBackOff(std::function<void(int)> actionToRepeat, float initialSeconds, float multiplicator,
                       int maximumRepetition = kNoLimit);

    /// Begins a new series, with its first attempt inside the call.
    void Start();
    void Failed();
    /// A retry that is waiting still runs.
    void Succeded();
    /// Drops a waiting retry and becomes idle, which counts as having succeeded.
    void Reset();

    int RepetitionIndex() const { return _nbRepeated; }
    bool HasFailed() const { return _hasFailed; }
    bool HasSucceded() const { return _hasSucceded; }
    bool IsPending() const { return !_hasSucceded && !_hasFailed; }
    /// The seconds that the next failure will wait.
    float CurrentDelay() const { return _currentDelay; }

private:
    void StopRetry() const;

    std::function<void(int)> _actionToRepeat;
    float _initialTimeToWait;
    float _multiplicator;
    int _maximumRepetition;
    float _currentDelay;
    int _nbRepeated = 0;
    bool _hasSucceded = true;
    bool _hasFailed = false;
    Sequence _currentSequence;
    Engine::LifetimeSource _life;
};

}  // namespace Dravix::Shell
