#pragma once

#include "engine/core/math.h"

namespace Engine {

/// Where something is in the world and how it is turned.
struct Placement {
    Vector3 position;
    Quaternion rotation;

    bool operator==(const Placement&) const = default;
};

/// The steady turning and sliding that led from one placement to another. Game code moves things once a frame;
/// carrying their motion on gives the simulation their place and speed at any moment, whatever the frame rate.
class Motion {
public:
    Motion(const Placement& from, const Placement& to, float seconds);

    /// These count their seconds from the moment at which `to` was reached.
    Placement PlacementAfter(float seconds) const;
    Vector3 VelocityAfter(float seconds) const;

    /// Radians a second.
    Vector3 AngularVelocity() const { return _axis * _turnRate; }

private:
    Quaternion TurnAfter(float seconds) const;

    Placement _start;
    Vector3 _axis = kUp;
    float _turnRate = 0;
    Vector3 _slide;  ///< The part of the velocity that stays as it is.
    Vector3 _swing;  ///< The part that turns about the axis.
};

}  // namespace Engine
