#include "shell/core/json/json_textures.h"

#include "engine/crypto/base64.h"
#include "shell/core/images/image_extensions.h"

namespace Dravix::Shell::JSONExtensions {

using namespace Engine;

JSONObject ConvertToJSON(const Texture& texture) {
    return {{"width", texture.Size().x},
            {"height", texture.Size().y},
            {"texture", ToBase64(ImageExtensions::GetBytes(texture))}};
}

std::shared_ptr<BitmapTexture> ConvertToTexture2D(const JSONObject& json) {
    // Read only for the zeros that a missing size leaves in the object: the file knows its size.
    json["width"].AsInt();
    json["height"].AsInt();
    std::optional<Bitmap> picture = Bitmap::Decode(FromBase64(json["texture"].AsString()));
    return picture ? std::make_shared<BitmapTexture>(std::move(*picture)) : nullptr;
}

}  // namespace Dravix::Shell::JSONExtensions
