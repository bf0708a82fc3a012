// The whole game at 540 x 960. The targets: 35 µs for a frame's work with the ball rolling, 6 ms to draw a frame,
// 16 ms for the worst frame, twice a bare window's time to the first frame and 30 MB above its memory, a level 500
// within 5 % of level 20, and under 2 % of a core while minimised. Memory is that of the process, so run those
// benchmarks one at a time.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <thread>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/start_up.h"
#include "driver/golfer.h"
#include "driver/levels.h"
#include "engine/render/graphics.h"
#include "game/game_events.h"
#include "game/gameplay/ball.h"
#include "game/levels/level_manager.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/gl_window.h"
#include "platform/desktop/window_loop.h"

namespace {

using namespace Engine;
using Holmira::Golfer;
using Platform::GlWindow;

template <class Action>
double SecondsFor(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// A window on the desktop if there is one, and else off screen.
GlWindow OpenWindow() {
    return {std::getenv("DISPLAY") ? GlWindow::Mode::Shown : GlWindow::Mode::Offscreen, RunSettings{}.screenSize};
}

void Show(GlWindow& window) {
    Graphics::DrawFrame();
    window.Present();
}

void FirstFrameOfABareWindow(benchmark::State& state) {
    for (auto _ : state) {
        GlWindow window = OpenWindow();
        const Runtime nothingToDraw({});
        Show(window);
        state.counters["MB"] = ResidentMegabytes();
    }
}

void FirstFrameOfTheGame(benchmark::State& state) {
    for (auto _ : state) {
        GlWindow window = OpenWindow();
        Golfer game;
        game.Start();
        Show(window);
        state.counters["MB"] = ResidentMegabytes();
    }
}

/// The mean seconds of a frame while the ball is on its winning way.
double TimeAShot(Golfer& game) {
    game.Solve();
    int frames = 0;
    const double seconds = SecondsFor([&] {
        for (; game.Ball().IsTraveling && frames < 600; ++frames) game.RunFrames();
    });
    return seconds / std::max(frames, 1);
}

void FrameWithTheBallRolling(benchmark::State& state) {
    Golfer game;
    for (auto _ : state) {
        game.StartOn("classic_03");
        state.SetIterationTime(TimeAShot(game));
    }
}

/// Runs frames and draws each, as the window does: drawn frames also do the work that waits for them.
void Play(Golfer& game, GlWindow& window, double seconds) {
    for (long frame = std::lround(seconds * Golfer::kFramesPerSecond); frame > 0; --frame) {
        game.RunFrames();
        Show(window);
    }
}

double TimeDrawing(GlWindow& window) {
    constexpr int kFrames = 20;
    Show(window);  // Shaders and meshes are made for their first frame.
    return SecondsFor([&] {
               for (int frame = 0; frame < kFrames; ++frame) Show(window);
           }) /
           kFrames;
}

void DrawTheBusiestLevel(benchmark::State& state) {
    GlWindow window = OpenWindow();
    Golfer game;
    game.Start();
    for (auto _ : state) {
        std::pair<double, std::string> slowest;
        for (const std::string& level : Holmira::ListedLevels()) {
            game.StartOn(level);
            Play(game, window, 1);
            slowest = std::max(slowest, {TimeDrawing(window), level});
        }
        state.SetIterationTime(slowest.first);
        state.SetLabel(slowest.second);
    }
}

void DrawTheShop(benchmark::State& state) {
    GlWindow window = OpenWindow();
    Golfer game;
    game.Start();
    Play(game, window, 1);
    game.Tap("Shop");
    Play(game, window, 1);
    for (auto _ : state) state.SetIterationTime(TimeDrawing(window));
}

/// The counters are the worst frames, drawing included, in milliseconds.
void WorstFrames(benchmark::State& state) {
    GlWindow window = OpenWindow();
    Golfer game;
    const auto watch = [&](const char* name, int frames, auto&& begin) {
        double worst = SecondsFor(begin);
        while (frames-- > 0) worst = std::max(worst, SecondsFor([&] { game.RunFrames(), Show(window); }));
        state.counters[name] = worst * 1000;
    };
    for (auto _ : state) {
        game.Start();
        watch("start", 60, [] {});
        watch("win", 300, [&] { game.Solve(); });
        watch("levelChange", 90, [&] { game.Tap("Continue"); });
        watch("openShop", 60, [&] { game.Tap("Shop"); });
    }
}

/// The counters are the memory and a resting frame's time at level 500, in shares of those at level 20.
void Level500AgainstLevel20(benchmark::State& state) {
    Golfer game;
    const auto measureAt = [&](int level) {
        while (Game::LevelManager::GlobalLevelIndex() < level) {
            Game::GameEvents::Get().OnClickedTapToContinueEndGame.Raise();
            game.Wait(1.5);
        }
        constexpr int kFrames = 100'000;
        return std::pair(ResidentMegabytes(), SecondsFor([&] { game.RunFrames(kFrames); }));
    };
    for (auto _ : state) {
        game.Start();
        const auto [earlyMemory, earlyTime] = measureAt(20);
        const auto [lateMemory, lateTime] = measureAt(500);
        state.counters["memory"] = lateMemory / earlyMemory;
        state.counters["frameTime"] = lateTime / earlyTime;
    }
}

double ProcessorSeconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
}

/// The counter is the share of one core, in percent, that the real window loop takes while the window is hidden, as a
/// minimised one is. A watcher measures the process's time from a second after the start, and then sends the quit.
void ProcessorWhileMinimised(benchmark::State& state) {
    constexpr std::chrono::seconds kSettling(1), kMeasured(10);
    for (auto _ : state) {
        GlWindow window = OpenWindow();
        Runtime runtime({.content = Platform::InstalledContent(), .screenSize = window.Size()});
        Holmira::StartUp({});
        SDL_HideWindow(window.Handle());
        SDL_Event hidden{};  // A window that is hidden from the start, off screen, tells of it in no other way.
        hidden.window = {
            .type = SDL_WINDOWEVENT, .windowID = SDL_GetWindowID(window.Handle()), .event = SDL_WINDOWEVENT_HIDDEN};
        SDL_PushEvent(&hidden);
        double share = 0;
        const std::jthread watcher([&] {
            std::this_thread::sleep_for(kSettling);
            const double before = ProcessorSeconds();
            std::this_thread::sleep_for(kMeasured);
            share = (ProcessorSeconds() - before) / static_cast<double>(kMeasured.count());
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        });
        Platform::RunWindowLoop(window, runtime);
        state.counters["percent"] = share * 100;
    }
}

BENCHMARK(FirstFrameOfABareWindow)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FirstFrameOfTheGame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWithTheBallRolling)->Iterations(20)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawTheBusiestLevel)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DrawTheShop)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WorstFrames)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(Level500AgainstLevel20)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ProcessorWhileMinimised)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
