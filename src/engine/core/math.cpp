/*
 * Stateless helpers over GLM for rotations, damping and angles. Normalized turns a too-short
 * vector into zero, and AngleAxis and LookRotation test for that zero to choose a fallback.
 * FromEuler multiplies three AngleAxis turns, and ToEuler reads them back from the turned axes.
 */
#include "engine/core/math.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace Engine {

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float rate = 2 / glm::max(smoothTime, 1e-4f);
    const float decay = std::exp(-rate * deltaTime);
    // Must come before velocity is overwritten. From 0 towards 1 at rest, with smoothTime and
    // deltaTime 1: rate 2, decay 0.135, drift -2, so velocity becomes 0.54 and the result 0.59.
    const float drift = (velocity + rate * (current - target)) * deltaTime;
    velocity = (velocity - rate * drift) * decay;
    return target + (current - target + drift) * decay;
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector3{};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 direction = Normalized(axis);
    return direction == Vector3{} ? Quaternion{} : glm::angleAxis(glm::radians(degrees), direction);
}

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const Vector3 right = rotation * kRight;
    const Vector3 up = rotation * kUp;
    const Vector3 forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);

    // Turning about z leaves forward alone, so forward gives x and y. As level is not negative, x
    // stays within 90 degrees of zero: (120, 0, 0) comes back as the equal rotation (60, 180,
    // 180).
    Vector3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    // Looking straight up or down, y and z turn about one axis: y takes all of it.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-right.z, right.x), 0};

    Vector3 degrees = glm::degrees(radians);
    for (int axis = 0; axis < 3; ++axis) {
        // -90 becomes 270, but rounding noise such as -0.00001 becomes 0.00001 instead of jumping
        // to nearly 360.
        degrees[axis] = degrees[axis] < -1e-4f ? degrees[axis] + 360 : std::abs(degrees[axis]);
    }
    return degrees;
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3{}) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    if (x == Vector3{}) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward * -z.y : kUp, z));
    if (x == Vector3{}) x = kForward;
    return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const Vector3 normal = glm::cross(from, to);
    const float angle = glm::degrees(std::atan2(glm::length(normal), glm::dot(from, to)));
    return glm::dot(axis, normal) < 0 ? -angle : angle;
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4{axes[0] * scale.x, 0}, Vector4{axes[1] * scale.y, 0}, Vector4{axes[2] * scale.z, 0},
            Vector4{position, 1}};
}

}  // namespace Engine
