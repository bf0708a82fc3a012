/*
 * Creates and deletes GL objects by kind. The kind given at creation picks the matching delete
 * call, so moves carry kind and name together.
 */
#include "engine/render/gl/gl_object.h"

#include <GLES3/gl3.h>

namespace Engine {

GlObject::GlObject(Kind kind) : _kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::VertexShader: _name = glCreateShader(GL_VERTEX_SHADER); break;
        case Kind::FragmentShader: _name = glCreateShader(GL_FRAGMENT_SHADER); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
}

GlObject::~GlObject() {
    // Default-made and moved-from objects end here, without a call to GL.
    if (_name == 0) return;
    switch (_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::VertexShader:
        // GL keeps a shader that is still attached to a program until it is detached or the
        // program is deleted.
        case Kind::FragmentShader: glDeleteShader(_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
    }
}

GlObject GlObject::SmoothTexture() {
    GlObject texture(Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    // The default filter reads mipmaps, with which a texture that has level 0 alone would be
    // incomplete and not show its pixels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace Engine
