/*
 * Sets, copies, converts and searches transforms, and resizes UI rectangles. The setters of x, y
 * and z read the current value, let Merged fill in the components given as kKeep, and write the
 * whole vector back, so one axis can change alone. The searches compare names exactly and walk the
 * hierarchy from the given transform down.
 */
#include "shell/core/scene/transform_utils.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/ui/rect_transform.h"

namespace Dravix::Shell::TransformUtils {

using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The boolean mix picks per component and does not blend, so a NaN in wanted is replaced: (5,
// kKeep, kKeep) over (1, 2, 3) gives (5, 2, 3).
Vector3 Merged(Vector3 wanted, Vector3 current) {
    return glm::mix(wanted, current, glm::isnan(wanted));
}

}  // namespace

void Reset(Transform& transform) {
    transform.SetPosition({});
    transform.SetRotation({});
    SetAllScale(transform, 1);
}

void ApplyFrom(Transform& destination, const Transform& source) {
    // Position and rotation are both read before destination moves, so source may hang below it.
    const Engine::Quaternion rotation = source.Rotation();
    destination.SetPosition(source.Position());
    destination.SetRotation(rotation);
    destination.SetLocalScale(source.LocalScale());
}

void SetPosition(Transform& transform, float x, float y, float z) {
    transform.SetPosition(Merged({x, y, z}, transform.Position()));
}

void SetLocalPosition(Transform& transform, float x, float y, float z) {
    transform.SetLocalPosition(Merged({x, y, z}, transform.LocalPosition()));
}

void SetRotation(Transform& transform, float x, float y, float z) {
    transform.SetEulerAngles(Merged({x, y, z}, transform.EulerAngles()));
}

void SetLocalRotation(Transform& transform, float x, float y, float z) {
    transform.SetLocalEulerAngles(Merged({x, y, z}, transform.LocalEulerAngles()));
}

void SetScale(Transform& transform, float x, float y, float z) {
    transform.SetLocalScale(Merged({x, y, z}, transform.LocalScale()));
}

void SetAllScale(Transform& transform, float scale) {
    transform.SetLocalScale(Vector3(scale));
}

void SetScaleX(Target target, float value) {
    SetScale(target.transform, value, kKeep, kKeep);
}

void SetScaleY(Target target, float value) {
    SetScale(target.transform, kKeep, value, kKeep);
}

void SetScaleZ(Target target, float value) {
    SetScale(target.transform, kKeep, kKeep, value);
}

Vector3 ToVector(Engine::Quaternion rotation) {
    return Engine::ToEuler(rotation);
}

Engine::Quaternion ToQuaternion(Vector3 eulerAngles) {
    return Engine::FromEuler(eulerAngles);
}

float ToAngle(Vector2 vector) {
    // atan2 covers the full circle: (0, 1) gives 90, (-1, 0) gives 180 and (0, -1) gives -90.
    return glm::degrees(std::atan2(vector.y, vector.x));
}

Vector3 To3(Vector2 vector, float z) {
    return {vector, z};
}

Vector2 To2(Vector3 vector) {
    return vector;
}

Vector3 RandomPointInside(Vector3 bounds) {
    // Each side is scaled by its own draw, so a side of 10 yields -5 to 5 and a side of 0 stays 0.
    for (int axis = 0; axis < 3; ++axis) bounds[axis] *= Engine::Random().Range(-0.5f, 0.5f);
    return bounds;
}

void Rescale(Engine::RectTransform& rect, int width, int height, RESCALE_MODE fit) {
    const Vector2 size = rect.SizeDelta();
    if (size.x == 0 || size.y == 0) return;
    const Vector2 ratio = Vector2(width, height) / size;
    // For a 200 by 100 rectangle and a 100 by 100 box the ratios are 0.5 and 1: COVER takes 1 and
    // keeps 200 by 100, otherwise 0.5 gives 100 by 50.
    rect.SetSizeDelta(size * (fit == RESCALE_MODE::COVER ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)));
}

void ForAllChildren(Target parent, const std::function<void(Transform&)>& action) {
    const std::vector<SceneObject*> children = parent.transform.Owner().Children();
    for (const SceneObject* child : children) action(child->GetTransform());
}

Transform* FindChildWithName(Transform& transform, std::string_view name) {
    if (transform.Name() == name) return &transform;
    for (const SceneObject* child : transform.Owner().Children()) {
        if (child->name == name) return &child->GetTransform();
    }
    // Each child's branch is searched to the bottom before the next, so a deep match in the first
    // branch wins over a shallower one in the second.
    for (const SceneObject* child : transform.Owner().Children()) {
        if (Transform* found = FindChildWithName(child->GetTransform(), name)) return found;
    }
    return nullptr;
}

std::vector<Transform*> FindChildrenWithName(const Transform& transform, std::string_view name) {
    auto found = transform.Owner().GetComponentsInChildren<Transform>(Engine::Search::IncludeInactive);
    std::erase_if(found, [name](const Transform* candidate) { return candidate->Name() != name; });
    return found;
}

}  // namespace Dravix::Shell::TransformUtils
