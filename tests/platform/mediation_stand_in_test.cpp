#include "engine/core/per_run.h"
#include "platform/desktop/desktop_mediation_sdk.h"
#include "platform/desktop/desktop_services.h"
#include "support/engine_test.h"

namespace Platform {
namespace {

using Format = MediationSdk::Format;

class MediationStandInTest : public Testing::EngineTest {
protected:
    void Configure() override { ProvideDesktopServices({.adFailures = 0.5}); }

    /// For each of `count` rewarded ads in turn: whether it loaded, and whether it then showed.
    std::vector<std::pair<bool, bool>> LoadAndShow(MediationSdk& sdk, int count) {
        std::vector<std::pair<bool, bool>> outcomes;
        bool answered = false;
        bool succeeded = false;
        sdk.rewarded.loaded.Add([&](const std::string&) { answered = succeeded = true; });
        sdk.rewarded.loadFailed.Add([&](const std::string&, int) { answered = true; });
        sdk.rewarded.displayed.Add([&](const std::string&) { answered = succeeded = true; });
        sdk.rewarded.failedToDisplay.Add([&](const std::string&, int) { answered = true; });
        // The flags are cleared before each call, so the answer to an earlier one cannot pass for
        // this one. The frames give an answer time to arrive after the call has returned.
        const auto answer = [&](const std::function<void()>& call) {
            answered = succeeded = false;
            call();
            RunFrames();
            EXPECT_TRUE(answered);
            return succeeded;
        };
        for (int ad = 0; ad < count; ++ad) {
            const bool loaded = answer([&] { sdk.Load(Format::Rewarded, "unit"); });
            const bool shown = loaded && answer([&] { sdk.Show(Format::Rewarded, "unit"); });
            outcomes.emplace_back(loaded, shown);
        }
        return outcomes;
    }
};

TEST_F(MediationStandInTest, LoadsAndShowsFailOneByOneAsTheSeedSays) {
    const std::vector<std::pair<bool, bool>> outcomes = LoadAndShow(Engine::Service<MediationSdk>(), 200);
    const auto count = [&](std::pair<bool, bool> outcome) { return std::ranges::count(outcomes, outcome); };
    // About 100 of 200 loads fail, and the rest split into about 50 shown and 50 not; the bounds
    // leave room for chance.
    EXPECT_GT(count({false, false}), 60);
    EXPECT_GT(count({true, false}), 30);
    EXPECT_GT(count({true, true}), 30);

    // A new object with the same share of failures has to go through the same sequence from its
    // start.
    DesktopMediationSdk again(0.5);
    EXPECT_EQ(LoadAndShow(again, 200), outcomes);
}

}  // namespace
}  // namespace Platform
