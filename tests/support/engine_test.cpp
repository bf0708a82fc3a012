/*
 * Starts, restarts and ends the engine run of a test, advances it by fixed frames and collects its
 * log lines by level. StartRun builds the runtime, then listens to the log, then registers types,
 * so complaints about registration are caught too.
 */
#include "support/engine_test.h"

#include <cmath>
#include <utility>

#include "engine/register_types.h"
#include "platform/desktop/folders.h"

namespace Testing {

using namespace Engine;

void EngineTest::StartRun() {
    std::vector<ContentMount> content = Platform::InstalledContent();
    content.insert(content.begin(), {"", contentFolder.Path()});
    runtime = std::make_unique<Runtime>(RunSettings{
        .content = content, .dataFolder = dataFolder.Path(), .seed = 1, .startDate = _date, .screenDpi = screenDpi});
    Log::Stream().Add([this](const LogLine& line) {
        auto& lines = line.level == LogLevel::Info ? _infos : line.level == LogLevel::Warning ? _warnings : _errors;
        lines.push_back(line.text);
    });
    RegisterTypes();
    Configure();
}

void EngineTest::TearDown() {
    runtime.reset();
    // A test that expects errors must remove them with TakeErrors first.
    EXPECT_THAT(_errors, testing::IsEmpty()) << "Unexpected error lines";
}

void EngineTest::Restart() {
    runtime->Quit();
    RestartHard();
}

// Ends the run without Quit. The clock is read before the runtime goes, so the next run continues
// from that date.
void EngineTest::RestartHard() {
    _date = Time::Now();
    runtime.reset();
    StartRun();
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) runtime->RunFrame(frameSeconds);
}

void EngineTest::RunSeconds(double seconds) {
    // Rounding avoids losing a frame when the division lands just below a whole number.
    RunFrames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

SceneObject& EngineTest::Make(std::string_view yaml, SceneObject* parent) {
    // A new name for each call keeps objects from sharing a content file.
    const std::string path = "made_" + std::to_string(++_madeCount);
    WriteContent(path + ".yaml", yaml);
    return Template<>(path).Instantiate({.parent = parent});
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(_errors, {});
}

std::vector<std::string> EngineTest::TakeWarnings() {
    return std::exchange(_warnings, {});
}

std::vector<std::string> EngineTest::TakeInfos() {
    return std::exchange(_infos, {});
}

}  // namespace Testing
