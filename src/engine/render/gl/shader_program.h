#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl/gl_object.h"

namespace Engine {

/// A compiled shader, and the uniforms that it really uses.
class ShaderProgram {
public:
    struct Uniform {
        enum class Type { Float, Vector, Matrix, Texture, ShadowMap };

        std::string name;
        Type type = Type::Float;
        int location = 0;
        int unit = 0;  ///< The texture unit that a sampler reads.
    };

    /// `source` holds both stages. Throws `std::runtime_error` with the compiler's words.
    explicit ShaderProgram(std::string_view source);

    void Use() const;
    const std::vector<Uniform>& Uniforms() const { return _uniforms; }

private:
    void FindUniforms();

    GlObject _program{GlObject::Kind::Program};
    std::vector<Uniform> _uniforms;
};

}  // namespace Engine
