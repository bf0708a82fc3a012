#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

class Texture;

/// Stretches a whole texture, such as a camera's target, over its rectangle. With none it shows nothing.
class RawImage final : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    void Paint(Painter& painter) const override;

    std::shared_ptr<Texture> texture;
};

}  // namespace Engine
