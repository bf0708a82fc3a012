#include "engine/render/model_texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/geometry/mesh.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/texture_upload.h"
#include "engine/render/graphics.h"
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

/// Sums of the four channels, in bytes.
using ChannelSums = std::array<std::uint64_t, 4>;

/// Drawing leaves edge pixels darkened by the empty ground, and filtering would mix in more of it. So each of them gets
/// its full colour back, and each empty pixel the colour of its neighbours, or else of the whole model. It works on
/// the bytes, as a picture has some 10,000 such pixels.
Bitmap WithCleanEdges(const Bitmap& drawn) {
    const Vector2Int size = drawn.Size();
    const std::span<const std::uint8_t> bytes = drawn.Bytes();
    const auto at = [&](int x, int y) { return (static_cast<std::size_t>(y) * size.x + x) * 4; };
    const auto sum = [&](Vector2Int from, Vector2Int to) {
        ChannelSums total{};
        for (int y = std::max(from.y, 0); y <= std::min(to.y, size.y - 1); ++y) {
            for (int x = std::max(from.x, 0); x <= std::min(to.x, size.x - 1); ++x) {
                for (std::size_t channel = 0; channel < 4; ++channel) total[channel] += bytes[at(x, y) + channel];
            }
        }
        return total;
    };
    const ChannelSums whole = sum({0, 0}, size);
    if (whole[3] == 0) return drawn;

    Bitmap clean = drawn;
    const std::span<std::uint8_t> cleanBytes = clean.Bytes();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const std::size_t pixel = at(x, y);
            if (bytes[pixel + 3] == 255) continue;
            ChannelSums source = bytes[pixel + 3] > 0 ? sum({x, y}, {x, y}) : sum({x - 1, y - 1}, {x + 1, y + 1});
            if (source[3] == 0) source = whole;
            for (std::size_t channel = 0; channel < 3; ++channel) {
                const double straight = std::min(static_cast<double>(source[channel]) / source[3], 1.0);
                cleanBytes[pixel + channel] = static_cast<std::uint8_t>(std::lround(straight * 255));
            }
        }
    }
    return clean;
}

}  // namespace

void ModelTexture::Describe(TypeBuilder<ModelTexture>& type) {
    type.Base<Texture>()
        .Field("model", &ModelTexture::model)
        .Field("viewAngles", &ModelTexture::viewAngles)
        .Field("size", &ModelTexture::size)
        .AfterLoad([](const ModelTexture& texture) {
            Graphics::DoAhead([picture = Ref<const ModelTexture>(&texture)] {
                if (!picture || picture->_uploaded) return false;
                picture->DeviceName();
                return true;
            });
        });
}

// The model is drawn at twice the size and halved, which smooths its edges as four samples to a pixel would. A
// software renderer would compile a shader of its own on each run to resolve samples into a picture.
unsigned ModelTexture::DeviceName() const {
    if (_uploaded) return _uploaded.Name();
    const Framebuffer target = Framebuffer::ColorsAndDepths(Size() * 2);
    SceneObject& holder = SceneObject::Create("Model");
    holder.SetActive(false);  // Nothing of the model wakes, so the game cannot tell that it was there.
    Log::Guard([&] { DrawModel(model.Instantiate({.parent = &holder}), FromEuler(viewAngles), target); });
    holder.Destroy();
    _uploaded = UploadTextureWithMipmaps(WithCleanEdges(target.Read().Halved()));
    return _uploaded.Name();
}

}  // namespace Engine
