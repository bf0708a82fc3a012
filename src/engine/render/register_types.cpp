/*
 * Hands the concrete render assets and components to `Register`. The bases `Texture` and
 * `Renderer` are not in the lists; `ModelTexture` and `SpriteRenderer`, for instance, name theirs
 * through `Base` in their own `Describe`.
 */
#include "engine/render/register_types.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_texture.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sun.h"

namespace Engine {

void RegisterRenderTypes() {
    Register<Material, Sprite, RenderTexture, ModelTexture, Camera, Sun, MeshRenderer, SpriteRenderer>();
    Register<ParticleSystem, TrailRenderer, LineRenderer>();
}

}  // namespace Engine
