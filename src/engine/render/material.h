#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/content/asset.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace Engine {

class Texture;

/// How a drawn colour joins the picture. `Invisible` leaves the colours alone and only writes depth.
enum class Blending { Opaque, Alpha, Additive, Invisible };
inline EnumNames<Blending> NamesOf(Blending) {
    return {"Opaque", "Alpha", "Additive", "Invisible"};
}

/// The side of a triangle that is not drawn.
enum class Cull { Back, Front, Off };
inline EnumNames<Cull> NamesOf(Cull) {
    return {"Back", "Front", "Off"};
}

/// Which fragments the depth already drawn lets through. `Behind` draws only what something nearer hides.
enum class DepthTest { Nearer, Always, Behind };
inline EnumNames<DepthTest> NamesOf(DepthTest) {
    return {"Nearer", "Always", "Behind"};
}

/// A shader and its settings. Materials are shared: a change shows on all that is drawn with one.
class Material final : public Asset {
public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;  ///< From here on, things are drawn from far to near.

    /// The values of the shader's uniforms, by name. One that is not given is zero, or a white texture.
    template <class Value>
    using Properties = std::map<std::string, Value>;

    static void Describe(TypeBuilder<Material>& type);

    Material() = default;
    explicit Material(std::string shaderName) : shader(std::move(shaderName)) {}

    /// A new material as sprites, particles and UI want it: blended, two-sided and writing no depth.
    static std::shared_ptr<Material> Transparent(std::string shaderName = "unlit");

    Color GetColor(const std::string& property) const;
    float GetFloat(const std::string& property) const;
    const Texture* GetTexture(const std::string& property) const;

    std::string shader = "lit";  ///< A file of content/shaders, without its ending.
    Color color = kWhite;        ///< The main colour.
    Properties<Color> colors;
    Properties<float> floats;
    Properties<Vector4> vectors;
    Properties<std::shared_ptr<Texture>> textures;

    int renderQueue = kOpaqueQueue;  ///< Lower queues are drawn first.
    Blending blending = Blending::Opaque;
    Cull cull = Cull::Back;
    DepthTest depthTest = DepthTest::Nearer;
    bool depthWrite = true;
};

}  // namespace Engine
