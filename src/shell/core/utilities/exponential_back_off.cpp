#include "shell/core/utilities/exponential_back_off.h"

namespace Dravix::Shell {

ExponentialBackOff::ExponentialBackOff(std::function<void(int)> actionToRepeat, float initialSeconds,
                                       float multiplicator, int maximumRepetition)
    : _actionToRepeat(std::move(actionToRepeat)),
      _initialTimeToWait(initialSeconds),
      _multiplicator(multiplicator),
      _maximumRepetition(maximumRepetition),
      _currentDelay(initialSeconds) {}

void ExponentialBackOff::Start() {
    Reset();
    _hasSucceded = false;
    _actionToRepeat(0);
}

void ExponentialBackOff::Failed() {
    _hasSucceded = false;
    ++_nbRepeated;
    if (_maximumRepetition != kNoLimit && _nbRepeated >= _maximumRepetition) {
        _hasFailed = true;
        return;
    }
    StopRetry();
    _currentSequence = Sequence::Create().AddDelay(_currentDelay).AddAction([this, life = _life.Get()] {
        if (!life.HasEnded()) _actionToRepeat(_nbRepeated);
    });
    _currentDelay *= _multiplicator;
    _currentSequence.Run();
}

void ExponentialBackOff::Succeded() {
    _hasFailed = false;
    _hasSucceded = true;
    _currentDelay = _initialTimeToWait;
}

void ExponentialBackOff::Reset() {
    StopRetry();
    Succeded();
    _nbRepeated = 0;
}

void ExponentialBackOff::StopRetry() const {
    if (_currentSequence.IsRunning()) _currentSequence.StopNow();
}

}  // namespace Dravix::Shell
