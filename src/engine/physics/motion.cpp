/*
 * Splits the step between two poses into a steady slide along the turning axis and a swing about
 * it, from which place and speed at other moments follow.
 */
#include "engine/physics/motion.h"

#include <cmath>

namespace Engine {
namespace {

/// The length of a chord as a share of its arc's.
float ChordShare(float radians) {
    // A half turn gives 1 / (pi / 2), about 0.64. Near zero the quotient would become 0 / 0, so
    // its limit is returned.
    return std::abs(radians) < 1e-4f ? 1 : std::sin(radians / 2) / (radians / 2);
}

}  // namespace

Motion::Motion(const Pose& from, const Pose& to, float seconds) : _start(to) {
    Quaternion turn = to.rotation * glm::conjugate(from.rotation);
    // Both signs mean the same rotation; this one takes the shorter way, at most half a turn, so
    // ChordShare cannot reach 0 below.
    if (turn.w < 0) turn = -turn;
    const Vector3 along(turn.x, turn.y, turn.z);
    if (const float sine = glm::length(along); sine > 1e-6f) {
        _axis = along / sine;
        _turnRate = 2 * std::atan2(sine, turn.w) / seconds;
    }
    const Vector3 velocity = (to.position - from.position) / seconds;
    _slide = _axis * glm::dot(velocity, _axis);
    // The straight way between the poses runs parallel to the arc's tangent at half time. Half the
    // turn more brings it to the moment of `to`, and the division makes chord speed into arc
    // speed. PoseAfter(-seconds) thereby leads back to `from`.
    _swing = TurnAfter(seconds / 2) * (velocity - _slide) / ChordShare(_turnRate * seconds);
}

Pose Motion::PoseAfter(float seconds) const {
    const Vector3 chord = TurnAfter(seconds / 2) * _swing * ChordShare(_turnRate * seconds);
    return {_start.position + (_slide + chord) * seconds, TurnAfter(seconds) * _start.rotation};
}

Vector3 Motion::VelocityAfter(float seconds) const {
    return _slide + TurnAfter(seconds) * _swing;
}

Quaternion Motion::TurnAfter(float seconds) const {
    return AngleAxis(glm::degrees(_turnRate * seconds), _axis);
}

}  // namespace Engine
