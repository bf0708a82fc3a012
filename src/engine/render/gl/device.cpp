/*
 * Draws a list into a framebuffer: it makes the textures, binds the target, uploads the pass's
 * uniforms and the list's own vertices, then sets program, uniforms and state for each draw.
 * Programs, mesh buffers and multisampled buffers are made on first use and kept in the device.
 * Prepare runs the same path with an empty scissor, so that it meets the same state as real draws.
 */
#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <glm/ext/matrix_float3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/core/log.h"
#include "engine/geometry/mesh.h"
#include "engine/render/material.h"
#include "engine/render/shader_source.h"

namespace Engine {
namespace {

constexpr int kShadowMapSide = 768;

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

void SetState(const DrawStyle& style) {
    const Material& material = *style.material;
    const bool additive = material.blending == Blending::Additive;
    const bool visible = material.blending != Blending::Invisible;
    // An invisible material still writes depth if depthWrite is on.
    glColorMask(visible, visible, visible, visible);
    Switch(GL_BLEND, additive || material.blending == Blending::Alpha);
    // Alpha has factors of its own, so that coverage adds up in a target with alpha: 0.5 over 0.5
    // gives 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Indexed by the value of DepthTest, so the order here must follow that of the enum.
    constexpr GLenum kDepthFunctions[]{GL_LEQUAL, GL_ALWAYS, GL_GREATER};
    glDepthFunc(kDepthFunctions[static_cast<int>(material.depthTest)]);
    glDepthMask(material.depthWrite);

    Switch(GL_CULL_FACE, material.cull != Cull::Off);
    glCullFace(material.cull == Cull::Front ? GL_FRONT : GL_BACK);
    // A matrix that mirrors turns clockwise triangles anticlockwise; without the switch, culling
    // would remove the wrong side.
    const bool mirrored = glm::determinant(glm::mat3(style.matrix)) < 0;
    glFrontFace(mirrored ? GL_CCW : GL_CW);

    Switch(GL_SCISSOR_TEST, style.scissor.has_value());
    if (style.scissor) {
        const Vector2Int corner(glm::round(style.scissor->min));
        // Both corners are rounded, not the size, so areas that share an edge meet without a gap:
        // 10.4 to 20.6 becomes 10 to 21. An inverted area becomes empty, as OpenGL rejects a
        // negative size.
        const Vector2Int size = glm::max(Vector2Int(glm::round(style.scissor->max)) - corner, 0);
        glScissor(corner.x, corner.y, size.x, size.y);
    }
}

/// Making a texture may itself draw, so it must not happen in the middle of a pass.
void MakeTextures(const DrawList& list) {
    for (const DrawList::Draw& draw : list.Draws()) {
        if (draw.style.texture) draw.style.texture->DeviceName();
        for (const auto& [name, texture] : draw.style.material->textures) {
            if (texture) texture->DeviceName();
        }
    }
}

void BindTexture(int unit, unsigned texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

Bitmap WhitePixel() {
    Bitmap pixel({1, 1});
    pixel.SetPixel(0, 0, kWhite);
    return pixel;
}

}  // namespace

Device::Device() : _shadowMap(Framebuffer::Depths(Vector2Int(kShadowMapSide))), _white(WhitePixel()) {
    // Made now, because MakeTextures sees only the textures that a list names, and SetUniforms may
    // need this one in the middle of a pass.
    _white.DeviceName();
    // Stays on for good. Materials that ignore depth use GL_ALWAYS, since switching the test off
    // would also stop depth writes.
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_DITHER);
}

// Each draw in the list must have a material, as it is used here without a check.
void Device::Draw(const DrawList& list, PassUniforms pass, const Framebuffer& target, std::optional<Color> background) {
    MakeTextures(list);
    target.Bind();
    if (background) target.Clear(*background);

    // A surface that slopes away from the sun would otherwise shadow itself.
    Switch(GL_POLYGON_OFFSET_FILL, &target == &_shadowMap);
    glPolygonOffset(1.5f, 2);

    pass.targetSize = target.Size();
    // This also binds the buffer to the general GL_UNIFORM_BUFFER target, which the upload on the
    // next line writes to.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _passBuffer.Name());
    glBufferData(GL_UNIFORM_BUFFER, sizeof(pass), &pass, GL_STREAM_DRAW);

    const GeometryBuffer ownVertices(list.Vertices(), list.Indices());
    for (const DrawList::Draw& draw : list.Draws()) {
        const ShaderProgram* program = Program(draw.style.material->shader);
        if (!program) continue;
        program->Use();
        SetUniforms(*program, draw.style);
        SetState(draw.style);
        (draw.mesh ? GeometryOf(draw.mesh) : ownVertices).Draw(draw.firstIndex, draw.indexCount);
    }
}

bool Device::Prepare(const Material& material, bool hasAlpha) {
    const DrawState state{material.shader,    material.blending,   material.cull,
                          material.depthTest, material.depthWrite, hasAlpha};
    // The key leaves out colours and textures, so materials that differ only in those count as
    // one. It is entered before drawing, so a shader that fails is not tried again here.
    if (!_prepared.insert(state).second) return false;
    const Framebuffer target = Framebuffer::Multisampled(Vector2Int(1), hasAlpha);
    DrawList list;
    list.AddRect({{0, 0}, {1, 1}}, kWholeTexture, {.material = &material, .scissor = Rect{}});
    Draw(list, {}, target);
    return true;
}

const ShaderProgram* Device::Program(const std::string& shader) {
    // The empty entry goes in before compiling. After a failure it stays empty, so later calls
    // return null without another attempt or log. Pointers handed out stay valid, as map entries
    // do not move.
    const auto [entry, isNew] = _programs.try_emplace(shader);
    std::optional<ShaderProgram>& program = entry->second;
    if (isNew) {
        try {
            program.emplace(ShaderSource(shader));
        } catch (const std::runtime_error& error) {
            Log::Error(fmt::format("Shader '{}': {}", shader, error.what()));
        }
    }
    return program ? &*program : nullptr;
}

// Targets of equal size and alpha share one buffer, so its content must be used before drawing for
// the next. Being in a list, a buffer stays in place when others are added.
const Framebuffer& Device::SamplesFor(const Framebuffer& target) {
    for (Samples& samples : _samples) {
        if (samples.buffer.Size() == target.Size() && samples.buffer.HasAlpha() == target.HasAlpha()) {
            samples.used = true;
            return samples.buffer;
        }
    }
    return _samples.emplace_back(Samples{Framebuffer::Multisampled(target.Size(), target.HasAlpha())}).buffer;
}

void Device::FreeUnused() {
    // Keys are ordered by owner, which still works after a mesh has gone, and a new mesh at the
    // same address cannot be taken for the old one.
    std::erase_if(_meshes, [](const auto& entry) { return entry.first.expired(); });
    // Reads the mark and clears it in one step, so a buffer must be asked for again before the
    // next call to survive it.
    _samples.remove_if([](Samples& samples) { return !std::exchange(samples.used, false); });
}

const GeometryBuffer& Device::GeometryOf(const std::shared_ptr<const Mesh>& mesh) {
    // The buffer is built on the first call only; later calls return that one.
    return _meshes.try_emplace(mesh, mesh->Data()).first->second;
}

void Device::SetUniforms(const ShaderProgram& program, const DrawStyle& style) const {
    using Type = ShaderProgram::Uniform::Type;
    const Material& material = *style.material;
    // The program's uniforms lead, not the material's values, so a value that the shader does not
    // use is never set.
    for (const auto& [name, type, location, unit] : program.Uniforms()) {
        switch (type) {
            case Type::Float: glUniform1f(location, material.GetFloat(name)); break;
            case Type::Matrix: glUniformMatrix4fv(location, 1, GL_FALSE, &style.matrix[0][0]); break;
            case Type::ShadowMap: BindTexture(unit, _shadowMap.TextureName()); break;
            case Type::Vector:
                // A vector of this name wins over a colour. The tint reaches only `_Color`, and
                // only when no such vector is set.
                if (const auto vector = material.vectors.find(name); vector != material.vectors.end()) {
                    glUniform4fv(location, 1, &vector->second.x);
                } else {
                    const Color color = name == "_Color" ? material.color * style.tint : material.GetColor(name);
                    glUniform4f(location, color.r, color.g, color.b, color.a);
                }
                break;
            case Type::Texture: {
                const Texture* texture =
                    style.texture && name == "_MainTex" ? style.texture : material.GetTexture(name);
                // White stands in for a missing texture, so a shader that multiplies by it keeps
                // its colour.
                BindTexture(unit, (texture ? *texture : _white).DeviceName());
                break;
            }
        }
    }
}

}  // namespace Engine
