#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

// Space is left-handed: +x right, +y up, +z forward. Angles are degrees. Vectors start at zero, and
// rotations and matrices at the identity.
namespace Engine {

using Vector2 = glm::vec2;
using Vector2Int = glm::ivec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};

/// An upright rectangle, from its bottom left to its top right corner.
struct Rect {
    Vector2 min;
    Vector2 max;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : (value > 1 ? 1 : value);
}

/// `from` at 0 and `to` at 1. Other values of `t` go on beyond the ends.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Rotations blend along the shortest arc.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);

/// One step of a critically damped spring towards `target`, which it reaches in about `smoothTime` seconds.
/// `velocity` is kept by the caller from step to step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// The direction of `vector`, or zero when it is too short to have one.
Vector3 Normalized(Vector3 vector);

Quaternion AngleAxis(float degrees, Vector3 axis);

/// The rotation about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);

/// The inverse of `FromEuler`, each angle in [0, 360).
Vector3 ToEuler(Quaternion rotation);

/// The rotation that turns +z towards `forward` and keeps +y as near to `up` as it can.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

/// The angle in [-180, 180] that turns `from` onto `to`, positive when clockwise seen from the tip of `axis`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// The matrix that scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

}  // namespace Engine
