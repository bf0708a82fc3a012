// A frame of the game while events wait for a provider that is not ready. With 1,000 of them it should cost within
// 10 % of one with none.

#include <benchmark/benchmark.h>

#include "analytics/analytics_center.h"
#include "analytics/analytics_provider.h"
#include "driver/driver.h"
#include "engine/reflect/type_builder.h"

namespace {

using namespace Dravix::Analytics;

class OfflineProvider final : public IAnalyticsProvider {
    std::string Name() const override { return "Offline"; }
    bool IsReady() const override { return false; }
    bool Start() override { return true; }
    void SendEvent(const std::string&, float, EventParameters) override {}
    void SendTransaction(const Transaction&) override {}
};

void FrameWithWaitingEvents(benchmark::State& state) {
    Holmira::Driver game;
    game.onNewRuntime.Add(Engine::Register<OfflineProvider>);
    game.Start();
    game.Wait(2);
    for (int i = 0; i < state.range(0); ++i) AnalyticsCenter::SendEvent("shot", {"Offline"}, 1, {{"number", i}});
    for (auto _ : state) game.RunFrames();
}

BENCHMARK(FrameWithWaitingEvents)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
