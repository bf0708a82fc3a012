/*
 * Reads the command line, then surveys or traces the levels one after another with a single
 * golfer. Results go to standard output and failures to standard error. The exit code tells of
 * success only if no level failed, so a script can rely on it.
 */
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <thread>

#include "driver/arguments.h"
#include "driver/golfer.h"
#include "driver/levels.h"
#include "platform/desktop/folders.h"
#include "survey/level_survey.h"

namespace {

using namespace Holmira;

constexpr const char* kUsage =
    "Usage: holmira-survey [--store | --bare] [--jobs N] [--maps DIR] [--trace DX,DY[,AT]] [LEVEL...]";

struct Options {
    std::vector<std::string> levels;
    bool store = false;
    // The library may give 0 when it cannot tell; `ParseOptions` raises that to 1.
    SurveyOptions survey{.jobs = static_cast<int>(std::thread::hardware_concurrency()),
                         .mapFolder = Platform::ShareFolder().parent_path() / "survey"};
    std::optional<StoredShot> trace;
};

// Each `take` cuts off the text up to the next comma. "12,-140,2.5" gives 12, then -140, and
// leaves "2.5" for the moment; without a third part, `at` keeps its default. The last piece has no
// comma behind it, hence the `min`.
StoredShot ParseShot(std::string_view text) {
    const auto take = [&text] {
        const std::string_view piece = text.substr(0, text.find(','));
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        return piece;
    };
    StoredShot shot;
    shot.drag.x = ParseNumber<int>(take());
    shot.drag.y = ParseNumber<int>(take());
    if (!text.empty()) shot.at = ParseNumber<double>(text);
    return shot;
}

Options ParseOptions(Arguments arguments) {
    Options options;
    while (arguments.AnyLeft()) {
        const std::string_view word = arguments.Take();
        if (word == "--store") {
            options.store = true;
        } else if (word == "--bare") {
            options.survey.rules = Rules::Bare;
        } else if (word == "--jobs") {
            options.survey.jobs = ParseNumber<int>(arguments.Take());
        } else if (word == "--maps") {
            options.survey.mapFolder = arguments.Take();
        } else if (word == "--trace") {
            options.trace = ParseShot(arguments.Take());
        } else if (word.starts_with('-')) {
            throw std::invalid_argument(kUsage);
        } else {
            options.levels.emplace_back(word);
        }
    }
    // A survey by bare rules gives no shots, so there would be nothing to store.
    if (options.store && options.survey.rules == Rules::Bare) throw std::invalid_argument(kUsage);
    options.survey.jobs = std::max(options.survey.jobs, 1);
    return options;
}

/// False when the level cannot be won by its own rules. By bare ones, it can fail only to be played.
bool Survey(Golfer& golfer, const std::string& level, const Options& options) {
    // A trace goes before all else: nothing is stored, and it counts as a success even if the ball
    // misses.
    if (options.trace) {
        std::cout << TraceShot(golfer, level, *options.trace, options.survey.rules) << std::endl;
        return true;
    }
    const LevelSurvey survey = SurveyLevel(golfer, level, options.survey);
    // The flush also leaves nothing in the buffer for the next level's forked copies to inherit.
    std::cout << survey.report << std::endl;
    if (options.survey.rules == Rules::Bare) return true;
    if (options.store && !survey.shots.empty()) {
        // Read and written anew for each level, so what is stored already outlives a later
        // failure, and other levels keep their shots.
        ShotsByLevel stored = ReadStoredShots();
        stored[level] = survey.shots;
        WriteStoredShots(stored);
    }
    return !survey.shots.empty();
}

/// One level's failure does not stop the others.
bool SurveyAll(Options options) {
    Golfer golfer;
    // Without names the game has to be started before its levels are listed; otherwise each survey
    // starts it.
    if (options.levels.empty()) {
        golfer.Start();
        options.levels = ListedLevels();
    }
    bool allWon = true;
    for (const std::string& level : options.levels) {
        try {
            // `&=` does not cut short, so levels after a lost one are still played.
            allWon &= Survey(golfer, level, options);
        } catch (const std::exception& error) {
            std::cerr << level << ": " << error.what() << '\n';
            allWon = false;
        }
    }
    return allWon;
}

}  // namespace

int main(int count, char** words) {
    try {
        return SurveyAll(ParseOptions({count, words})) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "holmira-survey: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
