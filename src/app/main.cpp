/*
 * Runs the game in a desktop window: Play builds the settings, the window and the runtime, starts
 * the game and stays in the window loop. An exception from any of these steps ends in main as a
 * message and a failure code.
 */
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/start_up.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/gl_window.h"
#include "platform/desktop/window_loop.h"

namespace {

void PrintIfSerious(const Engine::LogLine& line) {
    if (line.level == Engine::LogLevel::Info) return;
    std::fprintf(stderr, "%s: %s\n", line.level == Engine::LogLevel::Warning ? "warning" : "error", line.text.c_str());
}

void Play() {
    Engine::RunSettings settings{.content = Platform::InstalledContent(),
                                 .dataFolder = Platform::UserDataFolder(),
                                 .seed = std::random_device()(),
                                 .startDate = std::nullopt};
    Platform::GlWindow window(Platform::GlWindow::Mode::Shown, settings.screenSize, "Holmira");
    // The runtime must get the window's actual size, so this comes before the settings are moved
    // away.
    settings.screenSize = window.Size();

    Engine::Runtime runtime(std::move(settings));
    // Added before StartUp, so that warnings and errors from loading are printed too.
    Engine::Log::Stream().Add(PrintIfSerious);
    Holmira::StartUp({.opensBrowser = true, .usesTimeZone = true});
    Platform::RunWindowLoop(window, runtime);
}

}  // namespace

int main() {
    try {
        Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "holmira: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
