#pragma once

#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "shell/core/utilities/rescale_mode.h"

namespace Engine {
class RectTransform;
}

namespace Dravix::Shell {

/// Short forms for transforms, vectors and UI rectangles. Angles are degrees.
namespace TransformUtils {

/// For the setters of x, y and z: that component stays as it is.
inline constexpr float kKeep = std::numeric_limits<float>::quiet_NaN();

/// These two act on the world position, the world rotation and the local scale.
void Reset(Engine::Transform& transform);
void ApplyFrom(Engine::Transform& destination, const Engine::Transform& source);

void SetPosition(Engine::Transform& transform, float x, float y, float z);
void SetLocalPosition(Engine::Transform& transform, float x, float y, float z);
void SetRotation(Engine::Transform& transform, float x, float y, float z);
void SetLocalRotation(Engine::Transform& transform, float x, float y, float z);
void SetScale(Engine::Transform& transform, float x, float y, float z);
void SetAllScale(Engine::Transform& transform, float scale);

/// Lets an operation take a transform or its object.
struct Target {
    Target(Engine::Transform& itself) : transform(itself) {}
    Target(Engine::SceneObject& object) : transform(object.GetTransform()) {}

    Engine::Transform& transform;
};

void SetScaleX(Target target, float value);
void SetScaleY(Target target, float value);
void SetScaleZ(Target target, float value);

template <class Vector>
Vector Clone(Vector vector) {
    return vector;
}

Engine::Vector3 ToVector(Engine::Quaternion rotation);
Engine::Quaternion ToQuaternion(Engine::Vector3 eulerAngles);
/// From +x towards +y.
float ToAngle(Engine::Vector2 vector);
Engine::Vector3 To3(Engine::Vector2 vector, float z);
Engine::Vector2 To2(Engine::Vector3 vector);

/// Uniform in a box of that size around the origin.
Engine::Vector3 RandomPointInside(Engine::Vector3 bounds);

/// Scales the size delta evenly, to fit within that size or to cover it. One with no area stays as it is.
void Rescale(Engine::RectTransform& rect, int width, int height, RESCALE_MODE fit);

/// Visits the direct children that there are at the call, so the action may move or destroy them.
void ForAllChildren(Target parent, const std::function<void(Engine::Transform&)>& action);

/// Looks at the transform itself, then at its children, and only then below each of them. Null when there is none.
Engine::Transform* FindChildWithName(Engine::Transform& transform, std::string_view name);

/// In hierarchy order, with the transform itself.
std::vector<Engine::Transform*> FindChildrenWithName(const Engine::Transform& transform, std::string_view name);

}  // namespace TransformUtils
}  // namespace Dravix::Shell
