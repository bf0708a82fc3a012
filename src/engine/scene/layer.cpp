/*
 * Resolves layer names from content against the list in `SceneSettings`: a layer's index is its
 * name's position there, and a mask has the bit at that position set.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/reflect/type_builder.h"

namespace Engine {

Layer Layer::Named(std::string_view name) {
    const std::vector<std::string>& layers = SceneSettings::Get().layers;
    const auto found = std::find(layers.begin(), layers.end(), name);
    if (found == layers.end()) throw std::invalid_argument("there is no layer '" + std::string(name) + "'");
    return {static_cast<int>(found - layers.begin())};
}

Layer Layer::FromContent(const ContentNode& node) {
    return node.Blame([&] { return Named(node.Text()); });
}

LayerMask LayerMask::FromContent(const ContentNode& node) {
    LayerMask mask{0};
    // With the layers Default, Water and Enemy, the names Default and Enemy give 1 | 4 = 5. A
    // repeated name changes nothing, and an empty list gives a mask without layers.
    for (const ContentNode& name : node.Items()) mask.bits |= 1u << Layer::FromContent(name).index;
    return mask;
}

void SceneSettings::Describe(TypeBuilder<SceneSettings>& type) {
    type.Field("layers", &SceneSettings::layers).Field("tags", &SceneSettings::tags).AfterLoad(&SceneSettings::Check);
}

const SceneSettings& SceneSettings::Get() {
    struct Loaded {
        std::shared_ptr<SceneSettings> settings = Resources::LoadOrDefault<SceneSettings>("Engine/SceneSettings");
    };
    return *PerRun<Loaded>().settings;
}

void SceneSettings::Check() const {
    // A mask has 32 bits, so 31 is the highest index that can be shifted into it.
    if (layers.empty() || layers.size() > 32) throw std::length_error("there must be 1 to 32 layers");
}

}  // namespace Engine
