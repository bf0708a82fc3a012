#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/content/asset.h"
#include "engine/core/math.h"
#include "engine/scene/layer.h"

namespace Engine {

/// Gravity and the layer matrix: the resource "Engine/PhysicsSettings".
class PhysicsSettings final : public Asset {
public:
    static void Describe(TypeBuilder<PhysicsSettings>& type);
    static const PhysicsSettings& Get();

    /// Whether objects on these two layers collide, and set off each other's triggers.
    bool Meet(Layer one, Layer other) const { return _meets[one.index].Has(other) && _meets[other.index].Has(one); }

    Vector3 gravity{0, -30, 0};

private:
    void FillMatrix();

    std::map<std::string, LayerMask> _ignore;
    std::array<LayerMask, 32> _meets;
};

}  // namespace Engine
