#pragma once

#include <optional>

#include "engine/render/gl/framebuffer.h"
#include "engine/render/texture.h"

namespace Engine {

/// A texture that a camera or `Graphics::Blit` draws into. It starts transparent, and takes no memory until it is used.
class RenderTexture final : public Texture {
public:
    static void Describe(TypeBuilder<RenderTexture>& type);

    explicit RenderTexture(Vector2Int size = {256, 256}) : _size(size) {}

    Vector2Int Size() const override { return glm::max(_size, 1); }
    unsigned DeviceName() const override { return Target().TextureName(); }

    const Framebuffer& Target() const;

private:
    Vector2Int _size;
    mutable std::optional<Framebuffer> _target;
};

}  // namespace Engine
