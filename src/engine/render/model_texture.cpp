#include "engine/render/model_texture.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/log.h"
#include "engine/geometry/mesh.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/texture_upload.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_pass.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kMargin = 1.04f;
const Vector3 kSunAngles{35, 30, 0};  // From over the eye's left shoulder.

/// The parallel view from that side which just holds all the list's meshes.
View Frame(const DrawList& list, Quaternion rotation) {
    const Matrix4 toView = Compose({}, glm::conjugate(rotation), Vector3(1));
    Bounds box = Bounds::Empty();
    for (const DrawList::Draw& draw : list.Draws()) {
        const Matrix4 matrix = toView * draw.style.matrix;
        for (const Vertex& vertex : draw.mesh->Data().vertices) box.Include(matrix * Vector4(vertex.position, 1));
    }
    const Vector3 extent = box.Size() / 2.0f;
    const float half = std::max(extent.x, extent.y) * kMargin;
    const float distance = 10 * glm::length(extent);
    return {.position = rotation * (box.Center() - kForward * distance),
            .rotation = rotation,
            .projection = glm::ortho(-half, half, -half, half, distance * 0.8f, distance * 1.2f),
            .background = kClear};
}

void DrawModel(const SceneObject& model, Quaternion eye, const Framebuffer& target) {
    DrawList list;
    for (MeshRenderer* renderer : model.GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->Enabled()) renderer->OnDraw(list, {});
    }
    if (!list.Draws().empty()) DrawWorld(list, Frame(list, eye), {.sunRotation = eye * FromEuler(kSunAngles)}, target);
}

/// Drawing leaves edge pixels darkened by the empty ground, and filtering would mix in more of it. So each of them gets
/// its full colour back, and each empty pixel the colour of its neighbours, or else of the whole model.
Bitmap WithCleanEdges(const Bitmap& drawn) {
    const Vector2Int size = drawn.Size();
    const auto sum = [&](Vector2Int from, Vector2Int to) {
        Color total = kClear;
        for (int y = std::max(from.y, 0); y <= std::min(to.y, size.y - 1); ++y) {
            for (int x = std::max(from.x, 0); x <= std::min(to.x, size.x - 1); ++x) total = total + drawn.Pixel(x, y);
        }
        return total;
    };
    const Color whole = sum({0, 0}, size);
    if (whole.a == 0) return drawn;

    Bitmap clean = drawn;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Color pixel = drawn.Pixel(x, y);
            if (pixel.a == 1) continue;
            Color source = pixel.a > 0 ? pixel : sum({x - 1, y - 1}, {x + 1, y + 1});
            if (source.a == 0) source = whole;
            clean.SetPixel(x, y, {source.r / source.a, source.g / source.a, source.b / source.a, pixel.a});
        }
    }
    return clean;
}

}  // namespace

void ModelTexture::Describe(TypeBuilder<ModelTexture>& type) {
    type.Base<Texture>()
        .Field("model", &ModelTexture::model)
        .Field("viewAngles", &ModelTexture::viewAngles)
        .Field("size", &ModelTexture::size);
}

unsigned ModelTexture::DeviceName() const {
    if (_uploaded) return _uploaded.Name();
    const Framebuffer target = Framebuffer::Colors(Size());
    SceneObject& holder = SceneObject::Create("Model");
    holder.SetActive(false);  // Nothing of the model wakes, so the game cannot tell that it was there.
    Log::Guard([&] { DrawModel(model.Instantiate({.parent = &holder}), FromEuler(viewAngles), target); });
    holder.Destroy();
    _uploaded = UploadTextureWithMipmaps(WithCleanEdges(target.Read()));
    return _uploaded.Name();
}

}  // namespace Engine
