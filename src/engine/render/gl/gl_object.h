#pragma once

#include <utility>

namespace Engine {

/// Owns one object of the OpenGL context. An empty one has the name 0 and needs no context.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, VertexShader, FragmentShader, Program };

    GlObject() = default;
    explicit GlObject(Kind kind);
    ~GlObject();
    GlObject(GlObject&& other) noexcept : _kind(other._kind), _name(std::exchange(other._name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(_kind, other._kind);
        std::swap(_name, other._name);
        return *this;
    }

    /// A texture, left bound, that is filtered smoothly and does not repeat. It has no pixels yet.
    static GlObject SmoothTexture();

    unsigned Name() const { return _name; }
    explicit operator bool() const { return _name != 0; }

private:
    Kind _kind = Kind::Buffer;
    unsigned _name = 0;
};

}  // namespace Engine
