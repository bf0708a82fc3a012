#pragma once

#include "engine/content/template.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

namespace Engine {

/// A square picture of a template's meshes on a transparent ground. The model fills the picture, under a light of its
/// own that no palette changes. Pictures of loaded models are taken ahead, one for each frame that is drawn, so that
/// no frame pays for many at once; one that is drawn before its turn is taken then.
class ModelTexture final : public Texture {
public:
    static void Describe(TypeBuilder<ModelTexture>& type);

    Vector2Int Size() const override { return Vector2Int(glm::max(size, 1)); }
    unsigned DeviceName() const override;

    Template<> model;
    Vector3 viewAngles{20, 0, 0};  ///< The Euler angles of the eye.
    int size = 192;                ///< Pixels.

private:
    mutable GlObject _uploaded;
};

}  // namespace Engine
