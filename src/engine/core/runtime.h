#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/content/content_files.h"
#include "engine/core/math.h"
#include "engine/core/run_slots.h"
#include "engine/core/time.h"

namespace Engine {

/// All that a run takes from outside, apart from the services that are handed in with `Provide`.
struct RunSettings {
    std::vector<ContentMount> content;
    std::filesystem::path dataFolder;  ///< Where the run may write. Empty: it keeps nothing.
    std::uint64_t seed = 0;
    Vector2Int screenSize{540, 960};
    std::optional<DateTime> startDate;  ///< Set: the date is simulated from here on. Unset: it is the system's.
    float screenDpi = 0;                ///< 0: unknown.
};

/// One run of the app: the scenes, the clocks and every `PerRun` state live and die with it. A host makes one,
/// registers types, provides services, loads a scene and then calls `RunFrame` until it is told to stop.
class Runtime {
public:
    explicit Runtime(RunSettings settings);

    /// Without a `Quit` before it, this is like being killed: nothing more is told, and nothing more is stored.
    ~Runtime();

    static const RunSettings& Settings();

    /// Runs one frame, up to but not including its drawing. `realSeconds` have passed since the last one.
    void RunFrame(double realSeconds);

    /// A frame in which only real time passes: the game stands still, but timers and network answers are served.
    void RunBackgroundFrame(double realSeconds) {
        PassTime(realSeconds);
        RunFrame(0);
    }

    /// Lets real time go by with no frame, as it does for a suspended app.
    void PassTime(double realSeconds);

    /// Sends the app to the background or brings it back: components hear of the focus and of the pause.
    void SetFocus(bool hasFocus);

    void SetScreenSize(Vector2Int pixels);

    /// Ends the run in good order. No frame may follow.
    void Quit();

private:
    RunSlots _slots;
};

}  // namespace Engine
