#include "shell/core/runtime/main_thread_executor.h"

#include <stdexcept>

#include "engine/core/action_queue.h"
#include "engine/core/main_thread.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"
#include "shell/core/runtime/sequence.h"

namespace Dravix::Shell {
namespace {

/// The queues outlive any one executor: what is queued while there is none runs on the next.
struct State {
    Engine::Ref<MainThreadExecutor> instance;
    bool alreadyInstantiate = false;
    Engine::ActionQueue<> update;
    Engine::ActionQueue<> lateUpdate;
    Engine::ActionQueue<> physicsStep;
    Engine::ActionQueue<bool> nextFocus;
    std::vector<std::function<void(bool)>> eachFocus;  ///< Main thread only.
};

State& Queues() {
    return Engine::PerRun<State>();
}

template <class Action>
Action Checked(Action action) {
    if (!action) throw std::invalid_argument("action");
    return action;
}

}  // namespace

void MainThreadExecutor::ExecuteInUpdate(std::function<void()> action) {
    Queues().update.Push(Checked(std::move(action)));
    initThread(true);
}

void MainThreadExecutor::ExecuteInLateUpdate(std::function<void()> action) {
    Queues().lateUpdate.Push(Checked(std::move(action)));
    initThread(true);
}

void MainThreadExecutor::ExecuteInFixedUpdate(std::function<void()> action) {
    if (!action) return;
    Queues().physicsStep.Push(std::move(action));
    initThread(true);
}

void MainThreadExecutor::ExecuteOnApplicationFocus(std::function<void(bool)> action) {
    Queues().nextFocus.Push(Checked(std::move(action)));
    initThread(true);
}

void MainThreadExecutor::ExecuteOnEachApplicationFocus(std::function<void(bool)> action) {
    Engine::MainThread::Run([handler = Checked(std::move(action))] { Queues().eachFocus.push_back(handler); });
    initThread(true);
}

void MainThreadExecutor::ExecuteRoutine(Engine::Routine routine) {
    ExecuteInUpdate([waiting = std::make_shared<Engine::Routine>(std::move(routine))] {
        initThread(true);
        instance()->StartRoutine(std::move(*waiting));
    });
}

void MainThreadExecutor::StartSequence(const Sequence& sequence, int numberOfRepeat, float initialDelay,
                                       float repeatRate) {
    initThread(false);
    sequence.RunOn(*instance(), initialDelay, repeatRate, numberOfRepeat);
}

void MainThreadExecutor::StopAllRoutine() {
    if (const auto executor = instance()) executor->StopAllRoutines();
}

Engine::Ref<MainThreadExecutor> MainThreadExecutor::instance() {
    return Queues().instance;
}

void MainThreadExecutor::initThread(bool visible) {
    Engine::MainThread::Run([visible] {
        if (instance()) return;
        Queues().alreadyInstantiate = true;
        Engine::SceneObject& object = Engine::SceneObject::Create("MainThreadExecuter");
        object.hidden = !visible;
        object.KeepAcrossScenes();
        Queues().instance = &object.AddComponent<MainThreadExecutor>();
    });
}

void MainThreadExecutor::OnWake() {
    if (!Queues().alreadyInstantiate) initThread(true);
}

void MainThreadExecutor::OnPhysicsStep() {
    Queues().physicsStep.RunAll();
}

void MainThreadExecutor::OnUpdate() {
    Queues().update.RunAll();
}

void MainThreadExecutor::OnLateUpdate() {
    Queues().lateUpdate.RunAll();
}

void MainThreadExecutor::OnApplicationFocus(bool hasFocus) {
    // An executor that was placed by hand leaves this to the framework's, or handlers would hear it twice.
    if (instance() && instance() != this) return;
    const auto eachFocus = Queues().eachFocus;
    Queues().nextFocus.RunAll(hasFocus);
    for (const auto& handler : eachFocus) Engine::Log::Guard([&] { handler(hasFocus); });
}

void MainThreadExecutor::OnDisable() {
    if (instance() == this) Queues().instance = nullptr;
}

}  // namespace Dravix::Shell
