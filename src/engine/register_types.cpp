/*
 * Makes the engine's own types findable by name, the scene and animation ones directly and the
 * others through their own registration functions.
 */
#include "engine/register_types.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/console/console.h"
#include "engine/geometry/mesh.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/register_types.h"
#include "engine/scene/scene_object.h"
#include "engine/track/slab_piece.h"
#include "engine/ui/register_types.h"

namespace Engine {

void RegisterTypes() {
    // A base need not come before its derived types, as `TypeOf` describes it on demand, but only
    // publishing lets it be found by name.
    Register<SceneObject, Component, Transform, SceneSettings>();
    RegisterMeshTypes();
    Physics::RegisterTypes();
    Register<AnimationClip, AnimatorController, Animator>();
    RegisterRenderTypes();
    RegisterSlabTypes();
    RegisterUiTypes();
    Console::RegisterTypes();
}

}  // namespace Engine
