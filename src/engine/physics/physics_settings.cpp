/*
 * Loads the physics settings and turns the ignore lists, keyed by layer name, into masks by layer
 * index.
 */
#include "engine/physics/physics_settings.h"

#include "engine/reflect/type_builder.h"

namespace Engine {

void PhysicsSettings::Describe(TypeBuilder<PhysicsSettings>& type) {
    type.Field("gravity", &PhysicsSettings::gravity)
        .Field("ignore", &PhysicsSettings::_ignore)
        .AfterLoad(&PhysicsSettings::FillMatrix);
}

const PhysicsSettings& PhysicsSettings::Get() {
    struct Loaded {
        std::shared_ptr<PhysicsSettings> settings = Resources::LoadOrDefault<PhysicsSettings>("Engine/PhysicsSettings");
    };
    return *PerRun<Loaded>().settings;
}

void PhysicsSettings::FillMatrix() {
    // An ignored mask with only bit 3 set becomes one with all bits but 3. Meet asks both layers,
    // so an entry on one side is enough.
    for (const auto& [layer, ignored] : _ignore) _meets[Layer::Named(layer).index].bits = ~ignored.bits;
}

}  // namespace Engine
