#pragma once

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/reflect/describe.h"

namespace Engine {
class Camera;
}

namespace Dravix::Shop {

enum class CameraProjectionType { Perspective, Orthographic };
inline Engine::EnumNames<CameraProjectionType> NamesOf(CameraProjectionType) {
    return {"Perspective", "Orthographic"};
}

/// How the preview camera frames one object. What a file leaves out keeps its default.
struct CameraSettings {
    static void Describe(Engine::TypeBuilder<CameraSettings>& type);

    /// Set once the settings have been loaded. A file is read over a default record, so what it leaves out has its
    /// default already, and what it gives is kept even where it also says `initialized: false`.
    bool initialized = false;
    Engine::Vector3 offset{0, 0, -5};  ///< Of the camera from the object.
    Engine::Vector3 rotation;          ///< Of the camera, in Euler degrees.
    Engine::Vector3 Item3DRotation;    ///< Of the object.
    float nearClipPlane = 0.01f;
    float farClipPlane = 100;
    float orthographicSize = 5;
    float fieldOfView = 45;
    Engine::Color backgroundColor{1, 1, 1, 0};
    CameraProjectionType projectionType = CameraProjectionType::Perspective;

    /// The caller has put the camera at the object.
    void SetupCamera(Engine::Camera& camera) const;
};

}  // namespace Dravix::Shop
