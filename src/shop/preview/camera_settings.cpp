/*
 * Names the preview settings for loading and copies them onto a camera. Only `offset` is relative:
 * it is added to the position that the camera already has, while the other values written replace
 * what it held.
 */
#include "shop/preview/camera_settings.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace Dravix::Shop {

void CameraSettings::Describe(Engine::TypeBuilder<CameraSettings>& type) {
    type.Field("initialized", &CameraSettings::initialized)
        .Field("offset", &CameraSettings::offset)
        .Field("rotation", &CameraSettings::rotation)
        .Field("Item3DRotation", &CameraSettings::Item3DRotation)
        .Field("nearClipPlane", &CameraSettings::nearClipPlane)
        .Field("farClipPlane", &CameraSettings::farClipPlane)
        .Field("orthographicSize", &CameraSettings::orthographicSize)
        .Field("fieldOfView", &CameraSettings::fieldOfView)
        .Field("backgroundColor", &CameraSettings::backgroundColor)
        .Field("projectionType", &CameraSettings::projectionType)
        .AfterLoad([](CameraSettings& settings) { settings.initialized = true; });
}

void CameraSettings::SetupCamera(Engine::Camera& camera) const {
    // A second call without moving the camera back adds the offset again: from z -210 the default
    // offset leads to -215, then to -220.
    camera.GetTransform().SetPosition(camera.GetTransform().Position() + offset);
    camera.GetTransform().SetEulerAngles(rotation);
    camera.backgroundColor = backgroundColor;
    camera.nearClipPlane = nearClipPlane;
    camera.farClipPlane = farClipPlane;
    // Field of view and orthographic size are both written whatever the projection, so neither is
    // left over from the object drawn before.
    camera.orthographic = projectionType == CameraProjectionType::Orthographic;
    camera.fieldOfView = fieldOfView;
    camera.orthographicSize = orthographicSize;
}

}  // namespace Dravix::Shop
