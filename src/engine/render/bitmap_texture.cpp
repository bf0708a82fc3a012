/*
 * Uploads the pixels when the device name is first asked for, and again after EditPixels has
 * dropped the earlier upload.
 */
#include "engine/render/bitmap_texture.h"

#include "engine/render/gl/texture_upload.h"

namespace Engine {

unsigned BitmapTexture::DeviceName() const {
    if (!_uploaded) _uploaded = UploadTexture(_pixels);
    return _uploaded.Name();
}

Bitmap& BitmapTexture::EditPixels() {
    _uploaded = {};
    return _pixels;
}

}  // namespace Engine
