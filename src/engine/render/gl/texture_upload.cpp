#include "engine/render/gl/texture_upload.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace Engine {
namespace {

/// Each pixel the mean of four, as OpenGL's own mipmaps are. Making them here is far cheaper than asking a software
/// renderer, which compiles a shader of its own for that on each run.
Bitmap Halved(const Bitmap& pixels) {
    const Vector2Int from = pixels.Size();
    Bitmap half(glm::max(from / 2, 1));
    const std::span<const std::uint8_t> source = pixels.Bytes();
    const std::span<std::uint8_t> target = half.Bytes();
    const auto at = [&](int x, int y) {
        return (static_cast<std::size_t>(std::min(y, from.y - 1)) * from.x + std::min(x, from.x - 1)) * 4;
    };
    for (int y = 0; y < half.Size().y; ++y) {
        for (int x = 0; x < half.Size().x; ++x) {
            const std::size_t corners[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                           at(2 * x + 1, 2 * y + 1)};
            for (std::size_t channel = 0; channel < 4; ++channel) {
                unsigned sum = 2;  // Rounds to the nearest.
                for (const std::size_t corner : corners) sum += source[corner + channel];
                target[(static_cast<std::size_t>(y) * half.Size().x + x) * 4 + channel] =
                    static_cast<std::uint8_t>(sum / 4);
            }
        }
    }
    return half;
}

}  // namespace

GlObject UploadTexture(const Bitmap& pixels) {
    GlObject texture = GlObject::SmoothTexture();
    const bool onlyAlpha = pixels.PixelFormat() == Bitmap::Format::Alpha;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, onlyAlpha ? GL_R8 : GL_RGBA8, pixels.Size().x, pixels.Size().y, 0,
                 onlyAlpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.Bytes().data());
    if (onlyAlpha) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    return texture;
}

GlObject UploadTextureWithMipmaps(const Bitmap& pixels) {
    GlObject texture = UploadTexture(pixels);
    Bitmap level = pixels;
    for (GLint number = 1; level.Size() != Vector2Int(1); ++number) {
        level = Halved(level);
        glTexImage2D(GL_TEXTURE_2D, number, GL_RGBA8, level.Size().x, level.Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.Bytes().data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    return texture;
}

GlObject UploadEtc2Texture(Vector2Int size, std::span<const std::uint8_t> blocks) {
    GlObject texture = GlObject::SmoothTexture();
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGB8_ETC2, size.x, size.y, 0,
                           static_cast<GLsizei>(blocks.size()), blocks.data());
    return texture;
}

}  // namespace Engine
