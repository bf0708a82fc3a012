/*
 * Stores a picture as one tightly packed byte array and reaches single pixels through Offset,
 * which checks the bounds. Rows run upwards in memory and downwards in files, so Decode and
 * EncodePng both flip them. The operations that change the size build a new Bitmap, whose
 * constructor enforces the size limits, and leave the source as it was.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

namespace Engine {
namespace {

// Also bounds the memory: the largest picture takes 8192 x 8192 x 4 = 268,435,456 bytes.
constexpr int kLongestSide = 8192;

// A side of zero is allowed and makes an empty picture.
bool IsValidSize(Vector2Int size) {
    return std::min(size.x, size.y) >= 0 && std::max(size.x, size.y) <= kLongestSide;
}

/// The decoder knows more formats, but pictures come from the network and those readers are the least tried.
bool IsPngOrJpeg(std::span<const std::uint8_t> file) {
    // Only the first two bytes are compared, so the decoder may still refuse the file later.
    return file.size() > 2 && ((file[0] == 0x89 && file[1] == 'P') || (file[0] == 0xff && file[1] == 0xd8));
}

/// Files hold their rows from the top down.
void CopyUpsideDown(std::span<const std::uint8_t> from, std::span<std::uint8_t> to, int rows) {
    // Needs at least one row, and two buffers of equal size that do not overlap.
    const std::size_t length = from.size() / rows;
    for (int row = 0; row < rows; ++row) std::copy_n(&from[row * length], length, &to[(rows - 1 - row) * length]);
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

}  // namespace

Bitmap::Bitmap(Vector2Int size, Format format) : _size(size), _format(format) {
    // Comes before the multiplication below, where a negative side would turn into a huge unsigned
    // size.
    if (!IsValidSize(size)) throw std::invalid_argument(fmt::format("A picture cannot be {} x {}", size.x, size.y));
    _bytes.resize(static_cast<std::size_t>(size.x) * size.y * Channels());
}

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> file) {
    // The decoder takes the length as an int, so a longer file is refused before the cast.
    if (!IsPngOrJpeg(file) || file.size() > std::numeric_limits<int>::max()) return std::nullopt;
    const int length = static_cast<int>(file.size());
    Vector2Int size;
    // Reads only the header, so a picture with too long a side is turned away before memory is
    // spent on its pixels.
    if (!stbi_info_from_memory(file.data(), length, &size.x, &size.y, nullptr) || !IsValidSize(size)) {
        return std::nullopt;
    }
    // Asks for four channels whatever the file holds, which makes the buffer exactly as long as
    // the Rgba bitmap below. The pointer frees it on every way out, even if that bitmap throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(file.data(), length, &size.x, &size.y, nullptr, 4), stbi_image_free);
    if (!pixels) return std::nullopt;
    Bitmap bitmap(size);
    CopyUpsideDown({pixels.get(), bitmap._bytes.size()}, bitmap._bytes, size.y);
    return bitmap;
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    if (_bytes.empty()) return {};
    // Is Rgba even when this picture is Alpha; going through Pixel and SetPixel turns such pixels
    // into white with their alpha.
    Bitmap flipped(_size);
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) flipped.SetPixel(x, _size.y - 1 - y, Pixel(x, y));
    }
    std::vector<std::uint8_t> file;
    // The writer may hand over the file in several pieces, so each is added at the end.
    const auto append = [](void* context, void* data, int length) {
        auto& bytes = *static_cast<std::vector<std::uint8_t>*>(context);
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + length);
    };
    stbi_write_png_to_func(append, &file, _size.x, _size.y, 4, flipped._bytes.data(), 0);
    return file;
}

Color Bitmap::Pixel(int x, int y) const {
    const std::uint8_t* pixel = &_bytes[Offset(x, y)];
    const auto channel = [&](int index) { return static_cast<float>(pixel[index]) / 255; };
    if (_format == Format::Alpha) return {1, 1, 1, channel(0)};
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::SetPixel(int x, int y, Color color) {
    const std::array channels{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    // Takes the last channels of the four: all of them for Rgba, just the alpha for Alpha.
    std::copy(channels.end() - Channels(), channels.end(), &_bytes[Offset(x, y)]);
}

Bitmap Bitmap::Cropped(const Rect& area) const {
    // The conversion drops fractions, so a corner at (2.7, 3.2) starts at pixel (2, 3).
    const Vector2Int corner(area.min);
    Bitmap part(Vector2Int(area.Size()), _format);
    for (int y = 0; y < part._size.y && part._size.x > 0; ++y) {
        const std::uint8_t* first = &_bytes[Offset(corner.x, corner.y + y)];
        // Points at the row's last pixel, not past it, because Offset would reject the column
        // after the right edge. Checking both ends of each row makes an area that reaches outside
        // throw.
        const std::uint8_t* last = &_bytes[Offset(corner.x + part._size.x - 1, corner.y + y)];
        std::copy(first, last + Channels(), &part._bytes[part.Offset(0, y)]);
    }
    return part;
}

Bitmap Bitmap::Resized(Vector2Int size) const {
    Bitmap resized(size, _format);
    // There is nothing to filter on an empty side; an empty source gives a transparent result.
    if (_bytes.empty() || resized._bytes.empty()) return resized;
    // Naming the alpha channel, 3 or 0, without the premultiplied flag makes the filter weigh
    // colours by alpha, so that hidden colours do not bleed into visible edges.
    stbir_resize_uint8_generic(_bytes.data(), _size.x, _size.y, 0, resized._bytes.data(), size.x, size.y, 0, Channels(),
                               Channels() - 1, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR,
                               nullptr);
    return resized;
}

Bitmap Bitmap::Halved() const {
    Bitmap half(glm::max(_size / 2, 1), _format);
    // Repeats the last row or column when a side is one. An odd side of 5 halves to 2 and reads
    // columns 0 to 3, leaving out the last.
    const auto at = [&](int x, int y) { return Offset(std::min(x, _size.x - 1), std::min(y, _size.y - 1)); };
    for (int y = 0; y < half._size.y; ++y) {
        for (int x = 0; x < half._size.x; ++x) {
            const std::size_t corners[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                           at(2 * x + 1, 2 * y + 1)};
            for (int channel = 0; channel < Channels(); ++channel) {
                // For 10, 11, 11 and 11 the sum is 45, and 45 / 4 gives 11 for a mean of 10.75.
                unsigned sum = 2;  // Rounds to the nearest.
                for (const std::size_t corner : corners) sum += _bytes[corner + channel];
                half._bytes[half.Offset(x, y) + channel] = static_cast<std::uint8_t>(sum / 4);
            }
        }
    }
    return half;
}

std::size_t Bitmap::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) {
        throw std::out_of_range(fmt::format("No pixel ({}, {}) in a picture of {} x {}", x, y, _size.x, _size.y));
    }
    // Widens before multiplying. In an Rgba picture 10 wide, pixel (3, 2) starts at (2 x 10 + 3) x
    // 4 = 92.
    return (static_cast<std::size_t>(y) * _size.x + x) * Channels();
}

}  // namespace Engine
