/*
 * Moves one run of the game forward, frame by frame: the clocks first, then touches, physics,
 * component callbacks, routines, network answers, tweens, animators and layout. The state sits in
 * `PerRun` slots, so the static functions need no object but do need a living `Runtime`. Scenes
 * end either through `Quit`, which tells the components beforehand, or through the destructor,
 * which does not.
 */
#include "engine/core/runtime.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/input/touch.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/scene/component_callbacks.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

struct AppState {
    RunSettings settings;
    int targetFrameRate = 60;
    bool hasFocus = true;
};

void FreeWhatHasEnded() {
    PerRun<Scheduler>().DropEnded();
    PerRun<World>().FreeDestroyed();
}

void DestroyScenes() {
    // Routines are dropped after the scenes are destroyed, so that one started by the destruction
    // goes too.
    PerRun<World>().DestroyAll();
    PerRun<Scheduler>().DropAll();
    PerRun<World>().FreeDestroyed();
}

}  // namespace

Runtime::Runtime(RunSettings settings) {
    // Made first, these two know the main thread and outlive every other state.
    MainThread::RunPending();
    Log::Stream();

    // The date and the seed are read before `settings` is moved away.
    PerRun<Clock>().startDate = settings.startDate;
    Random() = RandomStream(settings.seed);
    PerRun<AppState>().settings = std::move(settings);
}

Runtime::~Runtime() {
    Preferences::Close();
    // This runs in the body because `_slots`, which holds the states used here, is destroyed right
    // after it.
    DestroyScenes();
}

const RunSettings& Runtime::Settings() {
    return PerRun<AppState>().settings;
}

void Runtime::RunFrame(double realSeconds) {
    auto& clock = PerRun<Clock>();
    auto& components = PerRun<ComponentCallbacks>();

    clock.BeginFrame(realSeconds);
    MainThread::RunPending();
    Touch::Process();
    components.StartPending();
    Physics::BeginFrame();
    // At scale 1 a frame of 0.05 s takes six steps. The last call, which answers false, also
    // switches `Time::Delta` back to the frame's length for the updates below.
    while (clock.BeginPhysicsStep()) {
        components.Run(FramePhase::PhysicsStep);
        Tween::StepPhysics();
        Physics::Step();
    }
    Physics::EndFrame();
    components.Run(FramePhase::Update);
    PerRun<Scheduler>().ResumeDue();
    Http::DeliverAnswers();
    Tween::StepFrame();
    Animator::StepAll();
    components.Run(FramePhase::LateUpdate);
    FreeWhatHasEnded();
    Layout::UpdateAll();
    Preferences::Flush();
}

void Runtime::PassTime(double realSeconds) {
    PerRun<Clock>().real += realSeconds;
}

void Runtime::SetFocus(bool hasFocus) {
    // `exchange` stores the new value and returns the old one, so repeating the same focus tells
    // nobody.
    if (std::exchange(PerRun<AppState>().hasFocus, hasFocus) == hasFocus) return;
    if (!hasFocus) Touch::Cancel();
    ComponentCallbacks::TellFocus(hasFocus);
    Preferences::Flush();
}

void Runtime::SetScreenSize(Vector2Int pixels) {
    PerRun<AppState>().settings.screenSize = glm::max(pixels, 1);
    Canvas::FitAllToScreen();
    Layout::UpdateAll();
}

void Runtime::Quit() {
    // The components are told while they still exist, and the flush comes last to store what they
    // change while ending.
    ComponentCallbacks::TellQuit();
    DestroyScenes();
    Preferences::Flush();
}

int App::TargetFrameRate() {
    return PerRun<AppState>().targetFrameRate;
}

void App::SetTargetFrameRate(int framesPerSecond) {
    PerRun<AppState>().targetFrameRate = framesPerSecond;
}

bool App::HasFocus() {
    return PerRun<AppState>().hasFocus;
}

Vector2Int App::ScreenSize() {
    return Runtime::Settings().screenSize;
}

float App::ScreenDpi() {
    return Runtime::Settings().screenDpi;
}

}  // namespace Engine
