#include "shell/core/images/image_extensions.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/render/compressed_texture.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"

namespace Dravix::Shell::ImageExtensions {

using namespace Engine;

namespace {

const Bitmap& ReadablePixels(const Texture& texture) {
    if (!texture.Pixels()) throw std::runtime_error(fmt::format("Texture '{}' is not readable", texture.name));
    return *texture.Pixels();
}

}  // namespace

BitmapTexture& Rescale(BitmapTexture& texture, int width, int height, RESCALE_MODE fit) {
    const std::int64_t oldWidth = texture.Size().x;
    const std::int64_t oldHeight = texture.Size().y;
    if (oldWidth == 0 || oldHeight == 0) return texture;

    // In whole numbers: a rounded factor could leave the picture a pixel short of its box.
    const bool widthHasSmallerFactor = width * oldHeight < height * oldWidth;
    const Vector2Int size = widthHasSmallerFactor == (fit == RESCALE_MODE::FIT)
                                ? Vector2Int(width, oldHeight * width / oldWidth)
                                : Vector2Int(oldWidth * height / oldHeight, height);
    Bitmap& pixels = texture.EditPixels();
    pixels = pixels.Resized(size);
    return texture;
}

std::shared_ptr<Sprite> Rescale(const Sprite& sprite, int width, int height, RESCALE_MODE fit) {
    const auto texture = std::dynamic_pointer_cast<BitmapTexture>(sprite.texture);
    if (!texture) throw std::invalid_argument("Only a sprite with a readable texture can be rescaled");
    const Vector2Int size = glm::min(Rescale(*texture, width, height, fit).Size(), Vector2Int(width, height));
    return std::make_shared<Sprite>(texture, Rect{{0, 0}, size}, PIVOT);
}

std::vector<std::uint8_t> GetBytes(const Texture& texture) {
    std::vector<std::uint8_t> bytes;
    if (texture.Pixels()) bytes = texture.Pixels()->EncodePng();
    if (bytes.empty()) throw std::runtime_error("Problem with image. Go to the Console to get details.");
    return bytes;
}

std::shared_ptr<BitmapTexture> LoadTexture(std::optional<std::span<const std::uint8_t>> bytes) {
    if (!bytes) return nullptr;
    return std::make_shared<BitmapTexture>(Bitmap::Decode(*bytes).value_or(Bitmap({2, 2})));
}

std::shared_ptr<Texture> GetSpecificTexture(const Sprite* sprite, bool canDecompress) {
    if (!sprite || !sprite->texture) return nullptr;
    const Texture& texture = *sprite->texture;
    if (Vector2Int(sprite->TextureRect().Size()) == texture.Size()) return sprite->texture;

    if (dynamic_cast<const CompressedTexture*>(&texture)) {
        std::shared_ptr<Texture> picture;
        if (canDecompress) {
            Log::Guard([&] { picture = DecompressTexture2D(sprite); });
        } else {
            Log::Error(fmt::format("Sprite's texture '{}' is compressed!", texture.name));
        }
        return picture;
    }
    try {
        return std::make_shared<BitmapTexture>(ReadablePixels(texture).Cropped(sprite->TextureRect()));
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::shared_ptr<BitmapTexture> DecompressTexture2D(const Texture* source, std::optional<Rect> rect) {
    if (!source) return nullptr;
    Bitmap pixels = Graphics::ReadPixels(*source);
    return std::make_shared<BitmapTexture>(rect ? pixels.Cropped(*rect) : std::move(pixels));
}

std::shared_ptr<BitmapTexture> DecompressTexture2D(const Sprite* sprite) {
    return sprite ? DecompressTexture2D(sprite->texture.get(), sprite->TextureRect()) : nullptr;
}

std::shared_ptr<BitmapTexture> DecompressFullTexture2D(const Sprite* sprite) {
    return sprite ? DecompressTexture2D(sprite->texture.get()) : nullptr;
}

std::shared_ptr<BitmapTexture> GetTexture2D(const RenderTexture* target) {
    return DecompressTexture2D(target);
}

std::shared_ptr<Texture> Colorize(const std::shared_ptr<Texture>& texture, Color tint) {
    if (!texture) return nullptr;
    tint.a = 1;
    std::shared_ptr<Texture> result = texture;
    Log::Guard([&] {
        const Bitmap& source = ReadablePixels(*texture);
        Bitmap tinted(source.Size());
        for (int y = 0; y < source.Size().y; ++y) {
            for (int x = 0; x < source.Size().x; ++x) tinted.SetPixel(x, y, source.Pixel(x, y) * tint);
        }
        result = std::make_shared<BitmapTexture>(std::move(tinted));
    });
    return result;
}

}  // namespace Dravix::Shell::ImageExtensions
