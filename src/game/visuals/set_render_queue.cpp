/*
 * On waking, copies the listed queue numbers into the mesh's materials, pairing them by index.
 */
#include "game/visuals/set_render_queue.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Game {

using namespace Engine;

void SetRenderQueue::Describe(TypeBuilder<SetRenderQueue>& type) {
    type.Field("queues", &SetRenderQueue::queues);
}

void SetRenderQueue::OnWake() {
    const auto& materials = Owner().RequireComponent<MeshRenderer>().materials;
    // The shorter list decides: with three materials and one queue, only the first material
    // changes.
    for (std::size_t i = 0; i < std::min(materials.size(), queues.size()); ++i) {
        // An empty slot is skipped but still uses up its queue number.
        if (materials[i]) materials[i]->renderQueue = queues[i];
    }
}

}  // namespace Game
