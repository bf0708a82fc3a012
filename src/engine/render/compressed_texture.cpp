/*
 * Checks the amount of block data at construction and uploads it when the device name is first
 * asked for, reusing that upload afterwards.
 */
#include "engine/render/compressed_texture.h"

#include <stdexcept>
#include <utility>

#include "engine/render/gl/texture_upload.h"

namespace Engine {

CompressedTexture::CompressedTexture(Vector2Int size, std::vector<std::uint8_t> blocks)
    : _size(size), _blocks(std::move(blocks)) {
    // Rounds up, as a partly filled block is stored whole: 5 x 4 pixels need 2 x 1 blocks, or 16
    // bytes.
    const Vector2Int blockCount = (size + 3) / 4;
    if (std::ssize(_blocks) != std::int64_t{8} * blockCount.x * blockCount.y) {
        throw std::invalid_argument("A compressed texture's blocks do not match its size");
    }
}

unsigned CompressedTexture::DeviceName() const {
    if (!_uploaded) _uploaded = UploadEtc2Texture(_size, _blocks);
    return _uploaded.Name();
}

}  // namespace Engine
