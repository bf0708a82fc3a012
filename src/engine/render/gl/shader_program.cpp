/*
 * Builds a program from one text that holds both stages, then lists its active uniforms. The
 * constructor calls FindUniforms last, as locations exist only after linking. A failure to compile
 * or link throws, and the GlObject owners delete what was made until then.
 */
#include "engine/render/gl/shader_program.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace Engine {
namespace {

using Type = ShaderProgram::Uniform::Type;
using TextBuffer = std::array<char, 1024>;

GlObject Compile(GlObject::Kind stage, std::string_view source) {
    // The version must come first in a shader, so it is put before the source. VERTEX is defined
    // in the vertex stage alone, which lets one source tell the stages apart. The copy also ends
    // in the zero that GL looks for and a string_view may lack.
    const std::string text = fmt::format("#version 300 es\n{}precision highp float;\n{}",
                                         stage == GlObject::Kind::VertexShader ? "#define VERTEX\n" : "", source);
    const char* characters = text.c_str();
    GlObject shader(stage);
    glShaderSource(shader.Name(), 1, &characters, nullptr);
    glCompileShader(shader.Name());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Name(), GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        TextBuffer log{};
        glGetShaderInfoLog(shader.Name(), log.size(), nullptr, log.data());
        throw std::runtime_error(log.data());
    }
    return shader;
}

Type TypeOf(GLenum type, std::string_view name) {
    switch (type) {
        case GL_FLOAT: return Type::Float;
        case GL_FLOAT_VEC4: return Type::Vector;
        case GL_FLOAT_MAT4: return Type::Matrix;
        case GL_SAMPLER_2D: return Type::Texture;
        case GL_SAMPLER_2D_SHADOW: return Type::ShadowMap;
        default: throw std::runtime_error(fmt::format("'{}' must be a float, a vec4 or a sampler2D", name));
    }
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view source) {
    for (const auto stage : {GlObject::Kind::VertexShader, GlObject::Kind::FragmentShader}) {
        // The shader's owner dies at the end of this statement, but GL keeps an attached shader,
        // so linking still finds it.
        glAttachShader(_program.Name(), Compile(stage, source).Name());
    }
    glLinkProgram(_program.Name());
    GLint linked = GL_FALSE;
    glGetProgramiv(_program.Name(), GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        TextBuffer log{};
        glGetProgramInfoLog(_program.Name(), log.size(), nullptr, log.data());
        throw std::runtime_error(log.data());
    }
    FindUniforms();
}

void ShaderProgram::Use() const {
    glUseProgram(_program.Name());
}

void ShaderProgram::FindUniforms() {
    // glUniform1i writes to the program in use, so this one must be current before units are given
    // out. It stays current afterwards.
    Use();
    GLint count = 0;
    glGetProgramiv(_program.Name(), GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        TextBuffer name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_program.Name(), index, name.size(), nullptr, &size, &type, name.data());
        const GLint location = glGetUniformLocation(_program.Name(), name.data());
        if (location < 0) continue;  // A member of the pass's block.
        Uniform& uniform = _uniforms.emplace_back(Uniform{name.data(), TypeOf(type, name.data()), location});
        if (uniform.type == Type::Texture || uniform.type == Type::ShadowMap) {
            // Counts samplers only: a float, a sampler, a vec4 and another sampler lead to units 0
            // and 1.
            uniform.unit = nextUnit++;
            glUniform1i(location, uniform.unit);
        }
    }
}

}  // namespace Engine
