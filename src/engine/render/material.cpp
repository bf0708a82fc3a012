/*
 * Describes a material's fields for loading and looks up its properties by name. The getters share
 * Find, which answers a missing name with a fallback and does not add it to the map, so reading
 * leaves a material unchanged.
 */
#include "engine/render/material.h"

#include <stdexcept>

#include "engine/reflect/type_builder.h"
#include "engine/render/shader_source.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

template <class Value>
Value Find(const Material::Properties<Value>& properties, const std::string& name, Value otherwise) {
    const auto found = properties.find(name);
    return found == properties.end() ? otherwise : found->second;
}

void CheckShader(const Material& material) {
    // Runs after loading; the constructors accept a name without checking it.
    if (!ShaderExists(material.shader)) throw std::invalid_argument("there is no shader '" + material.shader + "'");
}

}  // namespace

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("shader", &Material::shader)
        .Field("color", &Material::color)
        .Field("colors", &Material::colors)
        .Field("floats", &Material::floats)
        .Field("vectors", &Material::vectors)
        .Field("textures", &Material::textures)
        .Field("renderQueue", &Material::renderQueue)
        .Field("blending", &Material::blending)
        .Field("cull", &Material::cull)
        .Field("depthTest", &Material::depthTest)
        .Field("depthWrite", &Material::depthWrite)
        .AfterLoad(CheckShader);
}

std::shared_ptr<Material> Material::Transparent(std::string shaderName) {
    auto material = std::make_shared<Material>(std::move(shaderName));
    material->renderQueue = kTransparentQueue;
    material->blending = Blending::Alpha;
    material->cull = Cull::Off;
    // A see-through surface that wrote depth would hide what is drawn behind it later. The depth
    // test stays at Nearer, so opaque things in front still cover it.
    material->depthWrite = false;
    return material;
}

Color Material::GetColor(const std::string& property) const {
    return Find(colors, property, kClear);
}

float Material::GetFloat(const std::string& property) const {
    return Find(floats, property, 0.0f);
}

const Texture* Material::GetTexture(const std::string& property) const {
    // The temporary shared_ptr ends here, so the pointer lasts only while the material or another
    // owner keeps the texture.
    return Find(textures, property, {}).get();
}

}  // namespace Engine
