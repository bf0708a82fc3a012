#pragma once

#include <optional>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/geometry/slab.h"

namespace Engine {

enum class Turn { Left, Right };
enum class Rails { None, Left, Right, Both };

inline EnumNames<Turn> NamesOf(Turn) {
    return {"left", "right"};
}

inline EnumNames<Rails> NamesOf(Rails) {
    return {"false", "left", "right", "true"};
}

/// One step along a track. It is of one kind, or of none if it only changes the width or the rails on the spot.
struct TrackStep {
    static void Describe(TypeBuilder<TrackStep>& type);

    std::optional<float> straight = {};  ///< A length.
    std::optional<float> ramp = {};      ///< A length, over which the track eases up or down by `rise`.
    std::optional<float> kicker = {};    ///< A length, over which it curves up to `angle`, for a jump.
    std::optional<float> gap = {};       ///< A length without track. It goes on level, `rise` higher.
    std::optional<float> loop = {};      ///< A radius.
    std::optional<Turn> corner = {};     ///< A square, left through its side.
    std::optional<Turn> bend = {};       ///< An arc of `angle` and `radius`.

    std::optional<float> angle = {};   ///< Degrees: 90 for a bend and 20 for a kicker, unless given.
    std::optional<float> radius = {};  ///< Of a bend's middle line: the track's width, unless given.
    std::optional<float> bank = {};    ///< The degrees by which the middle of a bend leans inwards.
    std::optional<float> cut = {};     ///< How much of each outer side of a corner a slanting wall cuts off.
    std::optional<float> rise = {};    ///< Of a ramp, a bend or a gap.
    std::optional<float> shift = {};   ///< To the right. A loop shifts just clear of itself, unless given.

    std::optional<float> width = {};  ///< Reached at the end of this step, and kept.
    std::optional<Rails> rails = {};  ///< From the start of this step on.
};

/// A straight line across a track.
struct TrackSection {
    RimPoint left;
    RimPoint right;
    Rails rails = Rails::Both;  ///< Of the stretch that ends here.
    int strips = 1;             ///< Side by side. A twisted surface needs many, or its triangles form a washboard.
};

/// The sections from one gap to the next.
using TrackRun = std::vector<TrackSection>;

struct TrackShape;

/// Walks a track's path. Throws std::invalid_argument, naming the step, for one that cannot be built.
std::vector<TrackRun> LayOut(const TrackShape& track, MeshUse use);

}  // namespace Engine
