/*
 * Plays the game from standard input: each line is a command, and each gets one line of JSON on
 * standard output. Warnings and the errors left at the end go to standard error, so they never mix
 * with the answers. The options are read before the start, and an exception from there or from the
 * start ends the program with a failure code.
 */
#include <cstdlib>
#include <iostream>

#include "driver/arguments.h"
#include "driver/golfer.h"
#include "playtest/commands.h"

namespace {

using namespace Holmira;

constexpr const char* kUsage =
    "Usage: holmira-playtest --data DIR [--seed N] [--size WxH] [--europe] [--staff] [--no-fill]";

Engine::Vector2Int ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // For "540x960" the cross is at 3. Without a cross, npos + 1 wraps to 0, so the second part is
    // the whole text again and nothing is out of range; the check below then refuses it.
    const Engine::Vector2Int size{ParseNumber<int>(text.substr(0, cross)), ParseNumber<int>(text.substr(cross + 1))};
    if (cross == std::string_view::npos || size.x < 1 || size.y < 1) throw std::invalid_argument(kUsage);
    return size;
}

DriverOptions ParseOptions(Arguments arguments) {
    DriverOptions options;
    while (arguments.AnyLeft()) {
        const std::string_view option = arguments.Take();
        if (option == "--data") {
            options.dataFolder = arguments.Take();
        } else if (option == "--seed") {
            options.seed = ParseNumber<std::uint64_t>(arguments.Take());
        } else if (option == "--size") {
            options.screenSize = ParseSize(arguments.Take());
        } else if (option == "--europe") {
            options.device.europe = true;
        } else if (option == "--staff") {
            options.device.staff = true;
        } else if (option == "--no-fill") {
            options.device.adFailures = 1;
        } else {
            throw std::invalid_argument(kUsage);
        }
    }
    // The data folder is the one option that must be given; the others keep their defaults.
    if (options.dataFolder.empty()) throw std::invalid_argument(kUsage);
    return options;
}

}  // namespace

int main(int count, char** words) {
    try {
        Golfer golfer;
        golfer.options = ParseOptions({count, words});
        golfer.Start();
        for (std::string line; std::getline(std::cin, line);) {
            // `std::endl` flushes, so that a program at the other end of a pipe gets the answer
            // before it sends the next command.
            std::cout << RunCommand(golfer, line) << std::endl;
            for (const std::string& warning : golfer.TakeWarnings()) std::cerr << "warning: " << warning << '\n';
        }
        // Quits before the errors are taken, so that those raised while quitting are printed too.
        // Errors that a `look` has already taken do not appear again, and none of them changes the
        // exit code.
        golfer.Quit();
        for (const std::string& error : golfer.TakeErrors()) std::cerr << "error: " << error << '\n';
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "holmira-playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
