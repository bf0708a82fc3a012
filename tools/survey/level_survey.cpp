/*
 * Surveys one level, or traces one shot on it. A survey brings the game to the frame before the
 * first shot and hands that state to a `ShotSearch`, whose batches `PlayForked` plays from there,
 * so the golfer must not move until the search is done. The results become a map, a line of JSON
 * and the shots to store. By bare rules, the game is then started afresh by the level's own, and
 * the wins are played once more. Moments are frames of the level's age while shots are played, and
 * seconds once stored or printed.
 */
#include "survey/level_survey.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "driver/golfer.h"
#include "driver/levels.h"
#include "game/gameplay/ball_zones.h"
#include "game/gameplay/hole_controller.h"
#include "game/gameplay/player_controller.h"
#include "game/levels/level_controller.h"
#include "game/levels/level_manager.h"
#include "survey/course_period.h"
#include "survey/forked_play.h"
#include "survey/shot_map.h"
#include "survey/shot_search.h"
#include "survey/shot_watcher.h"

namespace Holmira {
namespace {

using namespace Engine;
using namespace Game;
using Json = nlohmann::ordered_json;

// A double, so that dividing a whole frame number by it keeps the fraction of a second.
constexpr double kFramesPerSecond = Driver::kFramesPerSecond;

/// By then a level that slides in is ready too, so a player of the stored shot need not wait for a second lap.
constexpr int kFirstShotFrame = 2 * Driver::kFramesPerSecond;

constexpr int kFramesPerTraceLine = 6;

/// A bare shot is played again by a level's own rules at this many moments of what moves there.
constexpr int kMomentsOfAMovingCourse = 8;
constexpr float kPixelsPerDragUnit = 112;  ///< What `PlayerController::aimSensitivity` refers to.

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

// Errors left from before are dropped first, so that those taken after the start belong to this
// level. One that logged any throws before the wait.
void StartReady(Golfer& golfer, const std::string& level, Rules rules) {
    golfer.TakeErrors();
    if (rules == Rules::Bare) {
        golfer.StartOn(level, GameMode::Classic);
        for (SpeedBooster* booster : LevelManager::CurrentLevel()->Owner().GetComponentsInChildren<SpeedBooster>())
            booster->Owner().SetActive(false);
    } else {
        golfer.StartOn(level);
    }
    if (const std::vector<std::string> errors = golfer.TakeErrors(); !errors.empty())
        throw std::runtime_error(errors[0]);
    golfer.WaitUntilReady();
}

/// Leaves the level ready, a frame before its first shot.
ShotSpace PrepareLevel(Golfer& golfer, const std::string& level, Rules rules) {
    StartReady(golfer, level, rules);
    const double period = MeasureCoursePeriod(golfer);

    // Started again, so that whatever the measuring did to the level is gone before the first
    // shot.
    StartReady(golfer, level, rules);
    golfer.RunFrames(kFirstShotFrame - 1 - golfer.LevelAge());

    const PlayerController& player = *PlayerController::Instance();
    // With a length of 3, a sensitivity of 1.5 and an x multiplier of 2, full power is 3 / 1.5 *
    // 112 = 224 pixels forward and 112 sideways.
    const float fullPower = player.aimIndicatorMaxLength / player.aimSensitivity * kPixelsPerDragUnit;
    return {.reach = {fullPower / player.aimXMultiplier, fullPower},
            .firstFrame = golfer.LevelAge() + 1,
            .periodFrames = period * kFramesPerSecond};
}

// Where nothing moves any moment will do, so `at` and `period` keep their defaults.
StoredShot ToStore(const Shot& shot, const ShotSpace& space) {
    if (space.periodFrames == 0) return {.drag = shot.drag};
    return {.drag = shot.drag, .at = shot.frame / kFramesPerSecond, .period = space.periodFrames / kFramesPerSecond};
}

Json Describe(const BestShot& best, const StoredShot& stored) {
    Json shot{{"drag", {stored.drag.x, stored.drag.y}},
              {"margin", best.margin},
              {"seconds", Rounded(best.played.result.seconds)},
              {"inView", best.played.result.stayedInView}};
    // Only the report is rounded; `stored` keeps the exact moment.
    if (stored.period > 0) shot.update({{"at", Rounded(stored.at)}, {"period", Rounded(stored.period)}});
    return shot;
}

/// Adds how many shots went wrong in that way and, if any did, the first of them as `--trace` takes it.
void CountFaults(Json& report, const std::string& name, const std::vector<PlayedShot>& played,
                 bool ShotResult::*fault) {
    const auto isFaulty = [fault](const PlayedShot& one) { return one.result.*fault; };
    report[name + "s"] = std::ranges::count_if(played, isFaulty);
    // Three decimals are off by half a millisecond at most, so `TraceShot`, which rounds to the
    // nearest frame, finds the same one.
    if (const auto first = std::ranges::find_if(played, isFaulty); first != played.end()) {
        report[name] =
            fmt::format("{},{},{:.3f}", first->shot.drag.x, first->shot.drag.y, first->shot.frame / kFramesPerSecond);
    }
}

// Unlike the search, this accepts a win though another hole pulled at the ball on its way.
bool WinsByItsOwnRules(const PlayedShot& played, int hole) {
    return played.result.hole == hole && !played.result.escaped;
}

/// Plays the coarse grid's wins by bare rules, and the best of them, again by the level's own, at moments spread
/// over the period of what moves there. Adds the share of those plays that still win, and for each best shot the
/// share of its moments at which it does.
void CompareWithOwnRules(Json& report, Golfer& golfer, const std::string& level, const ShotSearch& search,
                         const std::vector<BestShot>& found, int jobs) {
    std::vector<PlayedShot> bare;
    // Wins of any hole are taken, even those that strayed or escaped. The best shots go behind
    // them, from `gridWins` on.
    std::ranges::copy_if(search.Grid(), std::back_inserter(bare),
                         [](const PlayedShot& played) { return played.result.hole != ShotResult::kMiss; });
    const std::size_t gridWins = bare.size();
    for (const BestShot& best : found) bare.push_back(best.played);

    const ShotSpace own = PrepareLevel(golfer, level, Rules::Own);
    const int moments = own.periodFrames > 0 ? kMomentsOfAMovingCourse : 1;
    std::vector<Shot> shots;
    for (const PlayedShot& played : bare) {
        for (int moment = 0; moment < moments; ++moment) {
            const int delay = static_cast<int>(own.periodFrames * moment / moments);
            // Each shot takes `moments` places in a row. With a period of 100 frames, moment 3 of
            // 8 comes 37 frames late: 37.5, cut to a whole frame.
            shots.push_back({played.shot.drag, std::max(played.shot.frame, own.firstFrame) + delay});
        }
    }
    // Results are matched to their shots by place alone, so the order must hold: with 8 moments,
    // places 16 to 23 belong to `bare[2]`.
    const std::vector<PlayedShot> again = PlayForked(golfer, shots, jobs);
    const auto shareThatWins = [&](std::size_t first, std::size_t last) {
        // Without a single win in the grid, the division below would be by zero.
        if (first == last) return 0.0;
        int wins = 0;
        for (std::size_t index = first * moments; index < last * moments; ++index)
            wins += WinsByItsOwnRules(again[index], bare[index / moments].result.hole) ? 1 : 0;
        return Rounded(wins / static_cast<double>((last - first) * moments));
    };

    report["ownWins"] = shareThatWins(0, gridWins);
    std::size_t index = gridWins;
    // Entries with a drag stand in the order of `found`, one for each, so the index moves on only
    // at those. A hole without a win has no drag and is passed over.
    for (Json& shot : report["shots"]) {
        if (shot.contains("drag")) {
            shot["ownWins"] = shareThatWins(index, index + 1);
            ++index;
        }
    }
}

}  // namespace

LevelSurvey SurveyLevel(Golfer& golfer, const std::string& level, const SurveyOptions& options) {
    const ShotSpace space = PrepareLevel(golfer, level, options.rules);
    // The constructor already plays the coarse grid, so the level must be prepared by now.
    ShotSearch search(space, [&](const std::vector<Shot>& shots) { return PlayForked(golfer, shots, options.jobs); });

    const std::vector<Ref<HoleController>>& holes = LevelManager::CurrentLevel()->Holes;
    // Any other level reports its win as hole 0, so one round of the loop is enough.
    const int holeCount = IsRewardLevel(level) ? static_cast<int>(holes.size()) : 1;
    LevelSurvey survey;
    std::vector<BestShot> found;
    Json shots = Json::array();
    double wins = 0;
    // The hardest hole decides: margins of 8 and 3 give 3, and a hole without a best shot gives 0.
    int margin = ShotSearch::kEnoughMargin;
    for (int hole = 0; hole < holeCount; ++hole) {
        Json entry = Json::object();
        if (IsRewardLevel(level)) {
            entry = {{"hole", NameOf(holes[hole]->difficultyType)}, {"wins", Rounded(search.ShareOfWins(hole))}};
        }
        const std::optional<BestShot> best = search.FindBest(hole);
        if (best) {
            found.push_back(*best);
            entry.update(Describe(*best, survey.shots.emplace_back(ToStore(best->played.shot, space))));
        }
        // An ordinary level without a best shot leaves the entry empty, and shows as null.
        shots.push_back(entry.empty() ? Json() : entry);
        wins += search.ShareOfWins(hole);
        margin = std::min(margin, best ? best->margin : 0);
    }

    const bool bare = options.rules == Rules::Bare;
    const std::filesystem::path map = options.mapFolder / (level + (bare ? "_bare.png" : ".png"));
    create_directories(options.mapFolder);
    SavePng(DrawShotMap(space, search.Played(), found), map);

    Json report{{"level", level}};
    if (bare) report["rules"] = "bare";
    report.update({{"wins", Rounded(wins)}, {"margin", margin}});
    // Faults are counted over every shot played, the search's later ones too, while `wins` rests
    // on the coarse grid alone.
    CountFaults(report, "escape", search.Played(), &ShotResult::escaped);
    CountFaults(report, "loggedError", search.Played(), &ShotResult::loggedError);
    report.update({{"shots", shots}, {"played", search.Played().size()}, {"map", map.string()}});
    // Comes last: it adds to the shots already in the report, and starts the level anew, so
    // `holes` must not be used after it.
    if (bare) CompareWithOwnRules(report, golfer, level, search, found, options.jobs);
    survey.report = report.dump();
    // Shots for only some of the holes are dropped altogether, since the caller takes an empty
    // list for a level that was not won.
    if (bare || std::ssize(found) < holeCount) survey.shots.clear();
    return survey;
}

std::string TraceShot(Golfer& golfer, const std::string& level, const StoredShot& shot, Rules rules) {
    StartReady(golfer, level, rules);
    // Rounded and not cut, since a frame turned into seconds and back can land just below its
    // whole number.
    const int frame = shot.at > 0 ? static_cast<int>(std::lround(shot.at * kFramesPerSecond)) : kFirstShotFrame;
    golfer.RunFrames(frame - golfer.LevelAge());

    std::string text = "seconds        x       y       z   speed\n";
    Vector3 last = LevelManager::CurrentLevel()->BallStartPosition();
    int frames = 0;
    bool seenSinceLastLine = true;
    const ShotResult result = WatchShot(golfer, shot.drag, [&](const ShotFrame& frame) {
        // `last` moves on at every frame, printed or not, so the speed is that of the latest frame
        // and no mean over six.
        const double speed = glm::distance(std::exchange(last, frame.ball), frame.ball) * kFramesPerSecond;
        seenSinceLastLine &= frame.inView;
        if (++frames % kFramesPerTraceLine != 0) return;
        const Vector3 at = frame.ball;
        // Printing a line resets the flag, so a single hidden frame among its six marks the line.
        text += fmt::format("{:7.2f} {:8.2f}{:8.2f}{:8.2f}{:8.2f}{}\n", frame.seconds, at.x, at.y, at.z, speed,
                            std::exchange(seenSinceLastLine, true) ? "" : "  out of view");
    });
    const Json end{{"level", level},
                   {"hole", result.hole == ShotResult::kMiss ? Json() : Json(result.hole)},
                   {"seconds", Rounded(result.seconds)},
                   {"inView", result.stayedInView},
                   {"escaped", result.escaped}};
    return text + end.dump();
}

}  // namespace Holmira
