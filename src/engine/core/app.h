#pragma once

#include "engine/core/math.h"

/// What the running app can ask of its host, and learn from it.
namespace Engine::App {

/// The frames a second that the host should aim for. 60 at the start.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

bool HasFocus();

/// In pixels.
Vector2Int ScreenSize();

/// Pixels to an inch, or 0 when the screen does not say.
float ScreenDpi();

}  // namespace Engine::App
