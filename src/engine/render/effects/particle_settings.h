#pragma once

#include <optional>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/reflect/describe.h"

namespace Engine {

/// A number that each particle draws for itself: `[min, max]`, or one number for all.
struct Spread {
    static Spread FromContent(const ContentNode& node);

    float Draw(RandomStream& chance) const { return chance.Range(min, max); }

    float min = 0;
    float max = min;
};

/// Where particles start and where they head: from a disc up along +y, from within a ball outwards, or from a level
/// circle outwards.
enum class EmitterShape { Cone, Sphere, Circle };
inline EnumNames<EmitterShape> NamesOf(EmitterShape) {
    return {"Cone", "Sphere", "Circle"};
}

/// When and where a system's particles are born.
struct ParticleEmission {
    /// A place, and a direction of length 1.
    struct Launch {
        Vector3 position;
        Vector3 direction;
    };

    static void Describe(TypeBuilder<ParticleEmission>& type);

    Launch DrawLaunch(RandomStream& chance) const;

    float delay = 0;     ///< Seconds from `Play` to the start.
    float duration = 0;  ///< Seconds for which the two rates hold.
    bool endless = false;
    int burst = 0;  ///< At the start.
    float perSecond = 0;
    float perUnit = 0;  ///< Of the distance that the object moves.
    EmitterShape shape = EmitterShape::Cone;
    float radius = 0;
    float angle = 0;  ///< Degrees: the cone's widest lean from +y, or the circle's lift from the level.
};

/// How particles move. It is a formula of their age, so that they cost nothing in a frame that is not drawn.
struct ParticleMotion {
    static void Describe(TypeBuilder<ParticleMotion>& type);

    /// From where it was born. `phase`, in radians, keeps particles from swaying in step.
    Vector3 Offset(Vector3 startVelocity, float age, float phase) const;

    Spread speed;
    Spread spin;  ///< Degrees a second.
    float gravity = 0;
    float drag = 0;  ///< The share of its speed that a particle loses each second, as a rate.
    float sway = 0;  ///< Units to and fro, as of a falling leaf.
};

/// The shader "particle" draws these, by their numbers.
enum class ParticleShape { Rectangle, Disc, SoftDisc, Ring, Star, Sparkle, Coin };
inline EnumNames<ParticleShape> NamesOf(ParticleShape) {
    return {"Rectangle", "Disc", "SoftDisc", "Ring", "Star", "Sparkle", "Coin"};
}

/// Towards the eye, lying level, or turning head over heels.
enum class ParticleFacing { Billboard, Flat, Tumble };
inline EnumNames<ParticleFacing> NamesOf(ParticleFacing) {
    return {"Billboard", "Flat", "Tumble"};
}

/// What particles look like.
struct ParticleLook {
    static void Describe(TypeBuilder<ParticleLook>& type);

    ParticleShape shape = ParticleShape::Disc;
    ParticleFacing facing = ParticleFacing::Billboard;
    Spread size{1};
    std::optional<Curve> sizeOverLifetime;
    std::vector<Color> colors;  ///< Each particle takes one. With none they are white.
};

}  // namespace Engine
