#pragma once

#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "survey/shot.h"

namespace Holmira {

/// The shots that are worth trying on a level.
struct ShotSpace {
    Engine::Vector2 reach;    ///< The drags of full power lie on the ellipse with these half axes, in pixels.
    int firstFrame = 0;       ///< Shots are played from this age of the level on.
    double periodFrames = 0;  ///< 0 on a course where nothing moves.

    /// Whether the drag aims forward, with no more than full power.
    bool Contains(Engine::Vector2Int drag) const;
};

struct BestShot {
    PlayedShot played;
    int margin = 0;  ///< Every whole drag within this many pixels was played, and won.
};

/// Finds a level's most forgiving shots: it plays a coarse grid, and then closes in on the widest patch of wins.
class ShotSearch {
public:
    /// A margin is not proven beyond this.
    static constexpr int kEnoughMargin = 8;

    /// Plays the coarse grid.
    ShotSearch(ShotSpace space, PlayShots play);

    /// The share of the coarse grid that wins that hole.
    double ShareOfWins(int hole) const;

    /// Nothing when no shot wins that hole.
    std::optional<BestShot> FindBest(int hole);

    /// Every shot so far, the coarse grid's first.
    const std::vector<PlayedShot>& Played() const { return _played; }
    std::span<const PlayedShot> Grid() const { return {_played.data(), _coarseCount}; }

private:
    /// A shot that may be the best, and how far from it the nearest known miss is.
    struct Candidate {
        Shot shot;
        float clearance = 0;
        float distanceFromSeed = 0;
    };

    void PlayGrid(int pass);
    void Play(std::vector<Shot> shots);
    const PlayedShot* Find(const Shot& shot) const;
    std::vector<Shot> Seeds(int hole) const;
    std::vector<Candidate> CandidatesAround(const std::vector<Shot>& seeds) const;
    std::vector<Shot> UnplayedWithin(const Shot& middle, int radius) const;
    bool ToleratesTiming(const Shot& shot, int hole);

    ShotSpace _space;
    PlayShots _play;
    std::vector<PlayedShot> _played;
    std::map<std::tuple<int, int, int>, std::size_t> _placeOf;  ///< In `_played`, by drag and frame.
    std::size_t _coarseCount = 0;
};

}  // namespace Holmira
