// Parsing and writing JSON from 10 KB to 10 MB. The bytes per second should stay level as the size grows.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "shell/core/json/json.h"

namespace {

using namespace Dravix::Shell;

using Document = std::string (*)(std::size_t size);

// Each entry brings its own comma, and the last comma becomes the closing bracket. The text may
// pass `size` by part of an entry. `size` must be above 1, or no entry is added and the opening
// bracket itself is overwritten.
template <class Entry>
std::string Container(char open, char close, std::size_t size, Entry entry) {
    std::string text(1, open);
    for (int i = 0; text.size() < size; ++i) text += entry(i) + ',';
    text.back() = close;
    return text;
}

// The raw string keeps each backslash, so the parser meets escapes as well as nesting and
// fractions. Entry 61 has 15.25 seconds, "classic_1" and the shot [1,-150].
std::string Records(std::size_t size) {
    return Container('[', ']', size, [](int i) {
        return fmt::format(R"({{"name":"end game {0}","date":1798291{0:06},"won":true,"seconds":{1},)"
                           R"("message":"Level \"classic_{2}\" was won\n","shot":[{2},-150]}})",
                           i, i * 0.25, i % 60);
    });
}

// One flat object in which no key repeats, so a lookup or insertion that slows with the number of
// keys shows in the rate.
std::string ManyKeys(std::size_t size) {
    return Container('{', '}', size, [](int i) { return fmt::format(R"("key_{0}":{0})", i); });
}

void Parse(benchmark::State& state, Document document) {
    const std::string text = document(state.range());
    for (auto _ : state) benchmark::DoNotOptimize(JSON::Parse(text));
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}

void Write(benchmark::State& state, Document document) {
    const JSONNode tree = JSON::Parse(document(state.range()));
    for (auto _ : state) benchmark::DoNotOptimize(tree.ToString());
    // Counts the text written, which need not be as long as the document parsed.
    state.SetBytesProcessed(state.iterations() * std::ssize(tree.ToString()));
}

void Sizes(benchmark::internal::Benchmark* run) {
    // Gives four sizes: 10,000, 100,000, 1,000,000 and 10,000,000.
    run->RangeMultiplier(10)->Range(10'000, 10'000'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Parse, JSONRecords, Records)->Apply(Sizes);
BENCHMARK_CAPTURE(Parse, JSONManyKeys, ManyKeys)->Apply(Sizes);
BENCHMARK_CAPTURE(Write, JSONRecords, Records)->Apply(Sizes);
BENCHMARK_CAPTURE(Write, JSONManyKeys, ManyKeys)->Apply(Sizes);

}  // namespace
