#pragma once

#include "engine/scene/component.h"

namespace Engine {

class RenderTexture;
class Texture;

/// Reworks the picture of the camera on its object. Several run in their order on the object.
class ImageEffect : public Component {
public:
    /// Must fill `destination`, which `Graphics::Blit` does.
    virtual void OnRenderImage(const Texture& source, RenderTexture& destination) = 0;
};

}  // namespace Engine
