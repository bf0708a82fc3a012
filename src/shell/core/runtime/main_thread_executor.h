#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Dravix::Shell {

class Sequence;

/// Runs queued work on the main thread, and hosts the framework's routines and sequences. Its object is made on
/// first use and kept across scenes. Work that is queued while a pass runs waits for the next pass.
class MainThreadExecutor final : public Engine::Component {
public:
    /// Any thread may call these five. An empty action throws, but `ExecuteInFixedUpdate` ignores it.
    static void ExecuteInUpdate(std::function<void()> action);
    static void ExecuteInLateUpdate(std::function<void()> action);
    static void ExecuteInFixedUpdate(std::function<void()> action);
    /// Called once, at the next change of focus.
    static void ExecuteOnApplicationFocus(std::function<void(bool)> action);
    /// Called at every change of focus for the rest of the run, after the one-shot handlers.
    static void ExecuteOnEachApplicationFocus(std::function<void(bool)> action);

    /// The routine begins in the next update, not inside the call.
    static void ExecuteRoutine(Engine::Routine routine);
    static void StartSequence(const Sequence& sequence, int numberOfRepeat, float initialDelay, float repeatRate);
    static void StopAllRoutine();

    /// The live executor, or null.
    static Engine::Ref<MainThreadExecutor> instance();

private:
    static void initThread(bool visible);

    void OnWake() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDisable() override;
};

}  // namespace Dravix::Shell
