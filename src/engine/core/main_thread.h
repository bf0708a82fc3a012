#pragma once

#include <functional>

/// The thread that made the runtime. Scenes, promises and routines belong to it alone.
namespace Engine::MainThread {

bool IsCurrent();

/// Runs the action at once on the main thread. From another, it runs at the start of the next frame.
void Run(std::function<void()> action);

/// Runs what other threads have handed over. A step of the frame.
void RunPending();

}  // namespace Engine::MainThread
