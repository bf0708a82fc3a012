#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "support/test_files.h"

namespace Testing {

/// A run with the real content, no scene and nothing drawn, at a simulated 60 frames a second from noon (UTC)
/// on 1 June 2025. An error line that the test does not take with `TakeErrors` fails it.
class EngineTest : public testing::Test {
protected:
    void SetUp() override { StartRun(); }
    void TearDown() override;

    /// Runs in each new runtime, after the engine's types are registered: register more, provide services.
    virtual void Configure() {}

    /// Quits in good order and starts a new run on the same data folder, at the date that the last one reached.
    void Restart();
    /// The same, as if the app had been killed.
    void RestartHard();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    /// Lays a file, such as "resources/Ads/AdsConfig.yaml", over the content. Write it before its first use.
    void WriteContent(std::string_view path, std::string_view text) const { contentFolder.Write(path, text); }

    /// Makes an object from the text of a template.
    Engine::SceneObject& Make(std::string_view yaml, Engine::SceneObject* parent = nullptr);

    /// The lines that have been logged and not yet taken: errors with exceptions, warnings, plain lines.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeWarnings();
    std::vector<std::string> TakeInfos();

    TemporaryFolder dataFolder;
    TemporaryFolder contentFolder;
    float screenDpi = 0;  ///< Of the next run that starts.
    double frameSeconds = 1.0 / 60;
    std::unique_ptr<Engine::Runtime> runtime;

private:
    void StartRun();

    Engine::DateTime _date = std::chrono::sys_days(std::chrono::year(2025) / 6 / 1) + std::chrono::hours(12);
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    std::vector<std::string> _infos;
    int _madeCount = 0;
};

}  // namespace Testing
