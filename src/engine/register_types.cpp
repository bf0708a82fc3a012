#include "engine/register_types.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void RegisterTypes() {
    Register<SceneObject, Component, Transform, SceneSettings>();
}

}  // namespace Engine
