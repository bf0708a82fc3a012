#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/motion.h"

// Bullet's formulas hold in a left-handed space as they do in a right-handed one, so nothing is mirrored here.
namespace Engine {

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quaternion& rotation = pose.rotation;
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(pose.position));
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion rotation = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quaternion(rotation.w(), rotation.x(), rotation.y(), rotation.z())};
}

}  // namespace Engine
