#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

/// Pixels in main memory, eight bits to a channel, with straight alpha. Rows run from the bottom up.
class Bitmap {
public:
    enum class Format {
        Rgba,
        Alpha  ///< One byte for each pixel, which reads as white with that alpha.
    };

    Bitmap() = default;

    /// Transparent. Throws when a side is negative or longer than any texture can be.
    explicit Bitmap(Vector2Int size, Format format = Format::Rgba);

    /// Reads a PNG or JPEG file's bytes; nothing when they are neither.
    static std::optional<Bitmap> Decode(std::span<const std::uint8_t> file);

    /// The bytes of a PNG file; none for an empty picture.
    std::vector<std::uint8_t> EncodePng() const;

    Vector2Int Size() const { return _size; }
    Format PixelFormat() const { return _format; }
    std::span<std::uint8_t> Bytes() { return _bytes; }
    std::span<const std::uint8_t> Bytes() const { return _bytes; }

    /// These throw `std::out_of_range` for pixels outside the picture.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    Bitmap Cropped(const Rect& area) const;

    Bitmap Resized(Vector2Int size) const;

    /// Half as wide and high, each pixel the rounded mean of four, as OpenGL's own mipmaps are. A side of one stays.
    Bitmap Halved() const;

    bool operator==(const Bitmap&) const = default;

private:
    int Channels() const { return _format == Format::Rgba ? 4 : 1; }
    std::size_t Offset(int x, int y) const;

    Vector2Int _size;
    Format _format = Format::Rgba;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace Engine
