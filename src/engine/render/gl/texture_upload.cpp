/*
 * Copies pictures from main memory into new textures, which are returned still bound.
 * SmoothTexture does the binding, and the uploads and parameter calls after it act on that.
 */
#include "engine/render/gl/texture_upload.h"

#include <GLES3/gl3.h>

namespace Engine {

GlObject UploadTexture(const Bitmap& pixels) {
    GlObject texture = GlObject::SmoothTexture();
    const bool onlyAlpha = pixels.PixelFormat() == Bitmap::Format::Alpha;
    // Makes GL read rows without padding: an alpha row 5 pixels wide takes 5 bytes, where the
    // default alignment of 4 would step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, onlyAlpha ? GL_R8 : GL_RGBA8, pixels.Size().x, pixels.Size().y, 0,
                 onlyAlpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.Bytes().data());
    // Shaders then read white with the stored byte as its alpha: 255 gives (1, 1, 1, 1).
    if (onlyAlpha) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    return texture;
}

// Making the mipmaps here is far cheaper than asking a software renderer, which compiles a shader of its own for that
// on each run.
GlObject UploadTextureWithMipmaps(const Bitmap& pixels) {
    GlObject texture = UploadTexture(pixels);
    Bitmap level = pixels;
    // GL wants each level down to 1x1, with sides halved, rounded down and at least 1: 8x2, 4x1,
    // 2x1, 1x1.
    for (GLint number = 1; level.Size() != Vector2Int(1); ++number) {
        level = level.Halved();
        glTexImage2D(GL_TEXTURE_2D, number, GL_RGBA8, level.Size().x, level.Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.Bytes().data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    return texture;
}

// GL refuses a wrong byte count. Each started block of 4x4 pixels takes 8 bytes, so 5x4 pixels
// need 16.
GlObject UploadEtc2Texture(Vector2Int size, std::span<const std::uint8_t> blocks) {
    GlObject texture = GlObject::SmoothTexture();
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGB8_ETC2, size.x, size.y, 0,
                           static_cast<GLsizei>(blocks.size()), blocks.data());
    return texture;
}

}  // namespace Engine
