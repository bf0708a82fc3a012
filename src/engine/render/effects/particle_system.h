#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/gradient.h"
#include "engine/render/effects/particle_settings.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Sends out small shapes that fly, fade and go. It and the systems on its object's descendants are one effect, which
/// plays and stops together.
class ParticleSystem final : public Renderer {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts over, and leaves the particles that are out. The first new ones are born at the end of the frame.
    void Play();

    /// The particles that are out live on.
    void Stop();
    void StopAndClear();

    void OnDraw(DrawList& list, const View& view) override;

    ParticleEmission emission;
    ParticleMotion motion;
    ParticleLook look;
    Spread lifetime{1};  ///< Seconds.
    Gradient colorOverLifetime;
    std::shared_ptr<Material> material = Material::Transparent("particle");
    bool worldSpace = false;  ///< Particles stay behind when the object moves.
    bool playOnEnable = false;
    bool destroyOnStop = false;  ///< The object is destroyed when the effect has played out.

private:
    struct Particle {
        Vector3 origin;
        Vector3 velocity;
        double born;
        float lifetime;
        std::uint64_t seed;  ///< Of its looks, which are worked out only when it is drawn.
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    std::vector<ParticleSystem*> Effect() const;
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    void Emit();
    void Spawn(Vector3 shift);
    void Draw(const Particle& particle, DrawList& list, const View& view) const;

    std::vector<Particle> _particles;
    std::optional<Vector3> _lastPosition;  ///< Unset until the emission has started.
    float _sincePlay = 0;
    float _owed = 0;  ///< The part of a particle that the rates have earned so far.
    bool _emitting = false;
    bool _played = false;
};

}  // namespace Engine
