#include "survey/shot_search.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Holmira {
namespace {

using namespace Engine;

// The coarse grid, in pixels. Each row is shifted against the last, so that no narrow ray of wins slips through.
constexpr int kGridStep = 21;
constexpr int kRowShift = 5;

/// Further passes fill the gaps of the first, while a hole has too few wins to go by.
constexpr int kMostGridPasses = 9;
constexpr int kEnoughWins = 8;

constexpr int kMomentsInAPeriod = 8;
constexpr std::size_t kMostSeeds = 4;
constexpr int kSeedRadius = 24;
constexpr std::size_t kShotsInARound = 16;

bool WinsCleanly(const PlayedShot& played, int hole) {
    return played.result.hole == hole && !played.result.strayed && !played.result.escaped;
}

float Distance(const Shot& one, const Shot& other) {
    return glm::distance(Vector2(one.drag), Vector2(other.drag));
}

int MarginOf(float clearance) {
    return std::min(static_cast<int>(std::ceil(clearance)) - 1, ShotSearch::kEnoughMargin);
}

std::vector<Shot> DiscAround(const Shot& middle, int radius) {
    std::vector<Shot> disc;
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            if (x * x + y * y <= radius * radius) disc.push_back({middle.drag + Vector2Int(x, y), middle.frame});
        }
    }
    return disc;
}

/// Up to `count` of the shots, as far from the middle and from each other as can be: there a miss tells the most.
std::vector<Shot> SpreadOut(const std::vector<Shot>& shots, const Shot& middle, std::size_t count) {
    std::vector<float> gaps;
    for (const Shot& shot : shots) gaps.push_back(Distance(shot, middle) + 0.1f);
    std::vector<Shot> picked;
    while (picked.size() < std::min(count, shots.size())) {
        picked.push_back(shots[std::ranges::max_element(gaps) - gaps.begin()]);
        for (std::size_t i = 0; i < shots.size(); ++i) gaps[i] = std::min(gaps[i], Distance(shots[i], picked.back()));
    }
    return picked;
}

}  // namespace

bool ShotSpace::Contains(Vector2Int drag) const {
    return drag.y < 0 && glm::length(Vector2(drag) / reach) <= 1;
}

ShotSearch::ShotSearch(ShotSpace space, PlayShots play) : _space(space), _play(std::move(play)) {
    PlayGrid(0);
    _coarseCount = _played.size();
}

double ShotSearch::ShareOfWins(int hole) const {
    const auto wins = std::count_if(_played.begin(), _played.begin() + static_cast<std::ptrdiff_t>(_coarseCount),
                                    [hole](const PlayedShot& played) { return played.result.hole == hole; });
    return static_cast<double>(wins) / static_cast<double>(_coarseCount);
}

// Each candidate is taken to be as good as the known misses allow. Only the best is put to the test, until it
// either falls behind another or every drag within its margin has been played.
std::optional<BestShot> ShotSearch::FindBest(int hole) {
    const auto wins = [hole](const PlayedShot& played) { return WinsCleanly(played, hole); };
    for (int pass = 1; pass < kMostGridPasses && std::ranges::count_if(_played, wins) < kEnoughWins; ++pass) {
        PlayGrid(pass);
    }
    std::vector<Candidate> candidates = CandidatesAround(Seeds(hole));

    for (std::size_t heeded = 0;;) {
        for (; heeded < _played.size(); ++heeded) {
            if (WinsCleanly(_played[heeded], hole)) continue;
            const Shot& miss = _played[heeded].shot;
            for (Candidate& candidate : candidates) {
                if (candidate.shot.frame != miss.frame) continue;
                candidate.clearance = std::min(candidate.clearance, Distance(candidate.shot, miss));
            }
        }
        std::erase_if(candidates, [](const Candidate& candidate) { return candidate.clearance == 0; });
        if (candidates.empty()) return std::nullopt;

        const auto best = std::ranges::max_element(candidates, {}, [](const Candidate& candidate) {
            return std::pair(MarginOf(candidate.clearance), -candidate.distanceFromSeed);
        });
        const int margin = MarginOf(best->clearance);
        if (const std::vector<Shot> open = UnplayedWithin(best->shot, margin); !open.empty()) {
            Play(SpreadOut(open, best->shot, kShotsInARound));
        } else if (ToleratesTiming(best->shot, hole)) {
            return BestShot{*Find(best->shot), margin};
        } else {
            best->clearance = 0;
        }
    }
}

void ShotSearch::PlayGrid(int pass) {
    const Vector2Int offset = Vector2Int(pass % 3, (pass + pass / 3) % 3) * (kGridStep / 3);
    const int columns = static_cast<int>(_space.reach.x) / kGridStep + 2;
    std::vector<Shot> grid;
    for (int row = 0; row * kGridStep < _space.reach.y; ++row) {
        for (int column = -columns; column <= columns; ++column) {
            const Vector2Int drag(column * kGridStep + row * kRowShift % kGridStep, -row * kGridStep - kGridStep / 2);
            // Neighbours are played at different moments, so that the one grid covers the period too.
            const int moment = (column + columns + 3 * row + 5 * pass) % kMomentsInAPeriod;
            const int frame = _space.firstFrame + static_cast<int>(_space.periodFrames * moment / kMomentsInAPeriod);
            if (_space.Contains(drag + offset)) grid.push_back({drag + offset, frame});
        }
    }
    Play(std::move(grid));
}

void ShotSearch::Play(std::vector<Shot> shots) {
    std::erase_if(shots, [this](const Shot& shot) { return Find(shot) != nullptr; });
    for (const PlayedShot& played : _play(shots)) {
        _placeOf[{played.shot.drag.x, played.shot.drag.y, played.shot.frame}] = _played.size();
        _played.push_back(played);
    }
}

const PlayedShot* ShotSearch::Find(const Shot& shot) const {
    const auto place = _placeOf.find({shot.drag.x, shot.drag.y, shot.frame});
    return place == _placeOf.end() ? nullptr : &_played[place->second];
}

// The wins that have the most wins around them, each in a place of its own. A short shot that stays in view is
// the one that a player would find, so it counts for more.
std::vector<Shot> ShotSearch::Seeds(int hole) const {
    std::vector<std::pair<float, Shot>> ranked;
    for (const PlayedShot& win : _played) {
        if (!WinsCleanly(win, hole) || !_space.Contains(win.shot.drag)) continue;
        float support = 0;
        for (const PlayedShot& other : _played) {
            if (WinsCleanly(other, hole)) support += std::max(0.0f, 2.5f * kGridStep - Distance(win.shot, other.shot));
        }
        ranked.emplace_back(support / (1 + win.result.seconds) / (win.result.stayedInView ? 1.0f : 2.0f), win.shot);
    }
    std::ranges::stable_sort(ranked, std::greater(), &std::pair<float, Shot>::first);

    std::vector<Shot> seeds;
    for (const auto& entry : ranked) {
        const Shot& shot = entry.second;
        const auto isNear = [&](const Shot& seed) {
            return seed.frame == shot.frame && Distance(seed, shot) <= kSeedRadius;
        };
        if (seeds.size() < kMostSeeds && std::ranges::none_of(seeds, isNear)) seeds.push_back(shot);
    }
    return seeds;
}

std::vector<ShotSearch::Candidate> ShotSearch::CandidatesAround(const std::vector<Shot>& seeds) const {
    std::vector<Candidate> candidates;
    float handicap = 0;  // Of equal shots, those of an earlier seed come first.
    for (const Shot& seed : seeds) {
        for (const Shot& shot : DiscAround(seed, kSeedRadius)) {
            if (_space.Contains(shot.drag))
                candidates.push_back({shot, kEnoughMargin + 1, handicap + Distance(seed, shot)});
        }
        handicap += kSeedRadius;
    }
    return candidates;
}

std::vector<Shot> ShotSearch::UnplayedWithin(const Shot& middle, int radius) const {
    std::vector<Shot> disc = DiscAround(middle, radius);
    std::erase_if(disc, [this](const Shot& shot) { return Find(shot) != nullptr; });
    return disc;
}

// A stored shot is played in any lap of the course, where it falls on the nearest frame.
bool ShotSearch::ToleratesTiming(const Shot& shot, int hole) {
    if (_space.periodFrames == 0) return true;
    std::vector<Shot> moments;
    for (int lap = 0; lap < 3; ++lap) {
        const int frame = shot.frame + static_cast<int>(std::lround(lap * _space.periodFrames));
        for (const int slip : {-1, 0, 1}) moments.push_back({shot.drag, frame + slip});
    }
    Play(moments);
    return std::ranges::all_of(moments, [&](const Shot& moment) { return WinsCleanly(*Find(moment), hole); });
}

}  // namespace Holmira
