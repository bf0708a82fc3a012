#include "survey/level_survey.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "driver/golfer.h"
#include "driver/levels.h"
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

constexpr double kFramesPerSecond = Driver::kFramesPerSecond;

/// By then a level that slides in is ready too, so a player of the stored shot need not wait for a second lap.
constexpr int kFirstShotFrame = 2 * Driver::kFramesPerSecond;

constexpr int kFramesPerTraceLine = 6;
constexpr float kPixelsPerDragUnit = 112;  ///< What `PlayerController::aimSensitivity` refers to.

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

void StartReady(Golfer& golfer, const std::string& level) {
    golfer.TakeErrors();
    golfer.StartOn(level);
    if (const std::vector<std::string> errors = golfer.TakeErrors(); !errors.empty())
        throw std::runtime_error(errors[0]);
    golfer.WaitUntilReady();
}

/// Leaves the level ready, a frame before its first shot.
ShotSpace PrepareLevel(Golfer& golfer, const std::string& level) {
    StartReady(golfer, level);
    const double period = MeasureCoursePeriod(golfer);

    StartReady(golfer, level);
    golfer.RunFrames(kFirstShotFrame - 1 - golfer.LevelAge());

    const PlayerController& player = *PlayerController::Instance();
    const float fullPower = player.aimIndicatorMaxLength / player.aimSensitivity * kPixelsPerDragUnit;
    return {.reach = {fullPower / player.aimXMultiplier, fullPower},
            .firstFrame = golfer.LevelAge() + 1,
            .periodFrames = period * kFramesPerSecond};
}

StoredShot ToStore(const Shot& shot, const ShotSpace& space) {
    if (space.periodFrames == 0) return {.drag = shot.drag};
    return {.drag = shot.drag, .at = shot.frame / kFramesPerSecond, .period = space.periodFrames / kFramesPerSecond};
}

Json Describe(const BestShot& best, const StoredShot& stored) {
    Json shot{{"drag", {stored.drag.x, stored.drag.y}},
              {"margin", best.margin},
              {"seconds", Rounded(best.played.result.seconds)},
              {"inView", best.played.result.stayedInView}};
    if (stored.period > 0) shot.update({{"at", Rounded(stored.at)}, {"period", Rounded(stored.period)}});
    return shot;
}

/// Adds how many shots went wrong in that way and, if any did, the first of them as `--trace` takes it.
void CountFaults(Json& report, const std::string& name, const std::vector<PlayedShot>& played,
                 bool ShotResult::*fault) {
    const auto isFaulty = [fault](const PlayedShot& one) { return one.result.*fault; };
    report[name + "s"] = std::ranges::count_if(played, isFaulty);
    if (const auto first = std::ranges::find_if(played, isFaulty); first != played.end()) {
        report[name] =
            fmt::format("{},{},{:.3f}", first->shot.drag.x, first->shot.drag.y, first->shot.frame / kFramesPerSecond);
    }
}

}  // namespace

LevelSurvey SurveyLevel(Golfer& golfer, const std::string& level, int jobs, const std::filesystem::path& mapFolder) {
    const ShotSpace space = PrepareLevel(golfer, level);
    ShotSearch search(space, [&](const std::vector<Shot>& shots) { return PlayForked(golfer, shots, jobs); });

    const std::vector<Ref<HoleController>>& holes = LevelManager::CurrentLevel()->Holes;
    const int holeCount = IsRewardLevel(level) ? static_cast<int>(holes.size()) : 1;
    LevelSurvey survey;
    std::vector<BestShot> found;
    Json shots = Json::array();
    double wins = 0;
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
        shots.push_back(entry.empty() ? Json() : entry);
        wins += search.ShareOfWins(hole);
        margin = std::min(margin, best ? best->margin : 0);
    }

    const std::filesystem::path map = mapFolder / (level + ".png");
    create_directories(mapFolder);
    SavePng(DrawShotMap(space, search.Played(), found), map);

    Json report{{"level", level}, {"wins", Rounded(wins)}, {"margin", margin}};
    CountFaults(report, "escape", search.Played(), &ShotResult::escaped);
    CountFaults(report, "loggedError", search.Played(), &ShotResult::loggedError);
    report.update({{"shots", shots}, {"played", search.Played().size()}, {"map", map.string()}});
    survey.report = report.dump();
    if (std::ssize(found) < holeCount) survey.shots.clear();
    return survey;
}

std::string TraceShot(Golfer& golfer, const std::string& level, const StoredShot& shot) {
    StartReady(golfer, level);
    const int frame = shot.at > 0 ? static_cast<int>(std::lround(shot.at * kFramesPerSecond)) : kFirstShotFrame;
    golfer.RunFrames(frame - golfer.LevelAge());

    std::string text = "seconds        x       y       z   speed\n";
    Vector3 last = LevelManager::CurrentLevel()->BallStartPosition();
    int frames = 0;
    const ShotResult result = WatchShot(golfer, shot.drag, [&](float seconds, Vector3 at) {
        const double speed = glm::distance(std::exchange(last, at), at) * kFramesPerSecond;
        if (++frames % kFramesPerTraceLine != 0) return;
        text += fmt::format("{:7.2f} {:8.2f}{:8.2f}{:8.2f}{:8.2f}\n", seconds, at.x, at.y, at.z, speed);
    });
    const Json end{{"level", level},
                   {"hole", result.hole == ShotResult::kMiss ? Json() : Json(result.hole)},
                   {"seconds", Rounded(result.seconds)},
                   {"inView", result.stayedInView},
                   {"escaped", result.escaped}};
    return text + end.dump();
}

}  // namespace Holmira
