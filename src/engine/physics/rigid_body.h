#pragma once

#include <memory>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Body;

enum class ForceMode {
    Force,           ///< Acts throughout the next physics step.
    Impulse,         ///< Changes the velocity at once, by less for a greater mass.
    VelocityChange,  ///< Changes the velocity at once, whatever the mass.
};

inline EnumNames<ForceMode> NamesOf(ForceMode) {
    return {"Force", "Impulse", "VelocityChange"};
}

/// Lets physics move its object, in the shape of the collider beside it, and lets that collider set off triggers.
/// Setting the transform teleports it. In physics steps and their callbacks the transform is the simulated one;
/// in the rest of the frame it lies between the last two steps, so that it is drawn smoothly.
class RigidBody final : public Component {
public:
    static void Describe(TypeBuilder<RigidBody>& type);

    RigidBody();
    ~RigidBody() override;

    /// A kinematic body stays where it is put. It loses its speed and takes no forces or velocities.
    bool IsKinematic() const;
    void SetKinematic(bool kinematic);

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);

    /// Radians a second, about the axes of the world.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

    float mass = 1;
    float drag = 0;  ///< Slows it by e^(-drag * seconds): on the level it rolls speed / drag far.
    float angularDrag = 0.5f;
    float maxAngularVelocity = 20;  ///< Radians a second.
    bool useGravity = true;
    bool startAsleep = false;  ///< It stands exactly as placed, and costs nothing, until something disturbs it.

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<Body> _body;
};

}  // namespace Engine
