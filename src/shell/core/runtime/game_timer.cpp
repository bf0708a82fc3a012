#include "shell/core/runtime/game_timer.h"

#include <optional>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "shell/core/runtime/main_thread_executor.h"

namespace Dravix::Shell {
namespace {

struct State {
    bool isInit = false;
    std::optional<double> focusOutTime;  ///< Set while a loss of focus has not been counted.
    double baseTime = 0;                 ///< All the time spent out of focus.
};

}  // namespace

double GameTimer::GetTime() {
    const State& state = Engine::PerRun<State>();
    if (!state.isInit) Init();
    return Engine::Time::Real() - state.baseTime;
}

void GameTimer::Init() {
    Engine::PerRun<State>().isInit = true;
    MainThreadExecutor::ExecuteOnApplicationFocus(OnAppFocus);
}

void GameTimer::OnAppFocus(bool hasFocus) {
    State& state = Engine::PerRun<State>();
    if (!hasFocus) {
        state.focusOutTime = Engine::Time::Real();
    } else if (state.focusOutTime) {
        state.baseTime += Engine::Time::Real() - *state.focusOutTime;
        state.focusOutTime.reset();
    }
    // As a one-shot handler it comes before the every-focus handlers, which then read the right time.
    MainThreadExecutor::ExecuteOnApplicationFocus(OnAppFocus);
}

}  // namespace Dravix::Shell
