#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "engine/render/bitmap_texture.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/geometry_buffer.h"
#include "engine/render/gl/pass_uniforms.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/material.h"

namespace Engine {

/// Turns draw lists into OpenGL calls, and keeps what they need on the graphics device. There is one for each run
/// that draws; it needs a context from the moment it is made.
class Device {
public:
    Device();

    /// Draws the list in its order, over what the target holds or, with a `background`, in place of it.
    void Draw(const DrawList& list, PassUniforms pass, const Framebuffer& target,
              std::optional<Color> background = std::nullopt);

    /// Draws nothing with the material into four samples to a pixel, with or without alpha, so that the driver makes
    /// all that such draws need, whatever the size of their target. False, doing nothing, when a material of the same
    /// shader and settings has been made ready before.
    bool Prepare(const Material& material, bool hasAlpha);

    /// Null for a shader that is missing or does not compile, which is logged once.
    const ShaderProgram* Program(const std::string& shader);

    /// The multisampled buffer through which to draw into `target`.
    const Framebuffer& SamplesFor(const Framebuffer& target);

    /// What shaders read as `uShadowMap`.
    const Framebuffer& ShadowMap() const { return _shadowMap; }

    /// Frees the buffers of meshes that have gone, and the samples that nothing used since the last call.
    void FreeUnused();

private:
    struct Samples {
        Framebuffer buffer;
        bool used = true;
    };

    const GeometryBuffer& GeometryOf(const std::shared_ptr<const Mesh>& mesh);
    void SetUniforms(const ShaderProgram& program, const DrawStyle& style) const;

    /// What the driver makes for a draw depends on these alone.
    using DrawState = std::tuple<std::string, Blending, Cull, DepthTest, bool, bool>;

    std::map<std::string, std::optional<ShaderProgram>> _programs;
    std::set<DrawState> _prepared;
    std::map<std::weak_ptr<const Mesh>, GeometryBuffer, std::owner_less<>> _meshes;
    std::list<Samples> _samples;
    Framebuffer _shadowMap;
    BitmapTexture _white;
    GlObject _passBuffer{GlObject::Kind::Buffer};
};

}  // namespace Engine
