#pragma once

namespace Dravix::Shell {

/// A clock of the time that the player has spent in the app.
class GameTimer {
public:
    /// The real seconds since the start, less those out of focus since the first call.
    static double GetTime();

private:
    static void Init();
    static void OnAppFocus(bool hasFocus);
};

}  // namespace Dravix::Shell
