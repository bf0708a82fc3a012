/*
 * Makes render targets, and clears, resolves and reads them. The factories work on whatever GL has
 * bound: a new texture or framebuffer stays bound, and the attach and parameter calls that follow
 * rely on that. Clearing, reading and the draw side of a resolve go through Bind, so that viewport
 * and scissor fit the target.
 */
#include "engine/render/gl/framebuffer.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr GLsizei kSamples = 4;  // The most that every OpenGL ES 3.0 device has.

GlObject AttachRenderbuffer(Vector2Int size, GLsizei samples, GLenum format, GLenum attachment) {
    GlObject buffer(GlObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

}  // namespace

Framebuffer Framebuffer::Window(Vector2Int size) {
    // GL_ALPHA_BITS describes the bound framebuffer, so the window's is bound first. The result
    // keeps an empty _framebuffer, whose name 0 makes Bind choose the window again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return {size, alphaBits > 0};
}

Framebuffer Framebuffer::Colors(Vector2Int size) {
    return WithTexture(size, GL_RGBA8, GL_COLOR_ATTACHMENT0);
}

Framebuffer Framebuffer::ColorsAndDepths(Vector2Int size) {
    Framebuffer result = Colors(size);
    // Colors has left its framebuffer bound, so the depths are attached there. Its own clear came
    // before them, hence the second one.
    result._depths = AttachRenderbuffer(size, 0, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    result.Clear(kClear);
    return result;
}

Framebuffer Framebuffer::Depths(Vector2Int size) {
    Framebuffer depths = WithTexture(size, GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT);
    // Acts on the texture that WithTexture has left bound.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    return depths;
}

Framebuffer Framebuffer::Multisampled(Vector2Int size, bool hasAlpha) {
    Framebuffer result(size, hasAlpha);
    result._framebuffer = GlObject(GlObject::Kind::Framebuffer);
    result.Bind();
    result._colorSamples = AttachRenderbuffer(size, kSamples, hasAlpha ? GL_RGBA8 : GL_RGB8, GL_COLOR_ATTACHMENT0);
    result._depths = AttachRenderbuffer(size, kSamples, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    return result;
}

Framebuffer Framebuffer::WithTexture(Vector2Int size, unsigned format, unsigned attachment) {
    Framebuffer result(size, format == GL_RGBA8);
    result._texture = GlObject::SmoothTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    result._framebuffer = GlObject(GlObject::Kind::Framebuffer);
    result.Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, result._texture.Name(), 0);
    result.Clear(kClear);
    return result;
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glViewport(0, 0, _size.x, _size.y);
    glDisable(GL_SCISSOR_TEST);
}

void Framebuffer::Clear(Color color) const {
    Bind();
    // The masks also limit glClear: with depth writes left off by an earlier pass, the old depths
    // would stay.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Framebuffer::ResolveInto(const Framebuffer& target) const {
    target.Bind();
    // Bind has set both the draw and the read side to the target, so the read side is changed
    // afterwards. OpenGL ES 3.0 resolves samples only between equal rectangles and equal colour
    // formats.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Name());
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Framebuffer::Read() const {
    Bitmap pixels(_size);
    Bind();
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Bytes().data());
    return pixels;
}

}  // namespace Engine
