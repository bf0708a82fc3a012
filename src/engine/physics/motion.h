#pragma once

#include "engine/core/math.h"

namespace Engine {

/// Where something is in the world and how it is turned.
struct Pose {
    Vector3 position;
    Quaternion rotation;

    bool operator==(const Pose&) const = default;
};

/// The steady turning and sliding that led from one pose to another. Game code moves things once a frame;
/// carrying their motion on gives the simulation their place and speed at any moment, whatever the frame rate.
class Motion {
public:
    Motion(const Pose& from, const Pose& to, float seconds);

    /// These count their seconds from the moment at which `to` was reached.
    Pose PoseAfter(float seconds) const;
    Vector3 VelocityAfter(float seconds) const;

    /// Radians a second.
    Vector3 AngularVelocity() const { return _axis * _turnRate; }

private:
    Quaternion TurnAfter(float seconds) const;

    Pose _start;
    Vector3 _axis = kUp;
    float _turnRate = 0;
    Vector3 _slide;  ///< The part of the velocity that stays as it is.
    Vector3 _swing;  ///< The part that turns about the axis.
};

}  // namespace Engine
