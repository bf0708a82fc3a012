#pragma once

namespace Engine {
class Runtime;
}

namespace Platform {

class GlWindow;

/// Runs and draws frames until the window is closed or the process gets SIGTERM or SIGINT, and then quits the run.
/// The left mouse button is a finger. While the window is minimised, the game stands still and nothing is drawn.
void RunWindowLoop(GlWindow& window, Engine::Runtime& runtime);

}  // namespace Platform
