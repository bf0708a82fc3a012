#include "shell/services/media/cached_image.h"

#include "engine/core/ref.h"
#include "engine/crypto/base64.h"
#include "shell/core/images/image_extensions.h"

namespace Dravix::Shell {

using namespace Engine;

std::shared_ptr<Sprite> CachedImage::GetSprite() const {
    if (!_sprite) _sprite = DecodeSprite(FromBase64(_image64), PIVOT);
    return _sprite;
}

const std::string& CachedImage::GetBase64() const {
    if (_image64.empty()) {
        if (!_sprite || !_sprite->texture) throw NullReferenceError("The cached image has no picture");
        _image64 = ToBase64(ImageExtensions::GetBytes(*_sprite->texture));
    }
    return _image64;
}

void CachedImage::Init(const JSONObject& json) {
    _suffix = json["suffix"].Value();
    _image64 = json["image64"].Value();
    _sprite = nullptr;
}

std::shared_ptr<Sprite> DecodeSprite(ByteView file, Vector2 pivot) {
    std::optional<Bitmap> pixels = Bitmap::Decode(file);
    if (!pixels) throw std::runtime_error("The data is not a picture");
    return std::make_shared<Sprite>(std::make_shared<BitmapTexture>(std::move(*pixels)), std::nullopt, pivot);
}

}  // namespace Dravix::Shell
