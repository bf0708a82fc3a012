/*
 * Reads the settings of a particle system from content and holds the arithmetic behind them.
 * DrawLaunch gives a new particle its random start and heading. Offset then tells from the start
 * velocity, age and phase alone how far it has come, so nothing is carried from frame to frame.
 */
#include "engine/render/effects/particle_settings.h"

#include <cmath>

#include "engine/reflect/type_builder.h"

namespace Engine {

Spread Spread::FromContent(const ContentNode& node) {
    const auto ends = ReadValue<Vector2>(node);
    if (ends.x > ends.y) node.Fail("expected the lower number first");
    return {ends.x, ends.y};
}

void ParticleEmission::Describe(TypeBuilder<ParticleEmission>& type) {
    type.Field("delay", &ParticleEmission::delay)
        .Field("duration", &ParticleEmission::duration)
        .Field("endless", &ParticleEmission::endless)
        .Field("burst", &ParticleEmission::burst)
        .Field("perSecond", &ParticleEmission::perSecond)
        .Field("perUnit", &ParticleEmission::perUnit)
        .Field("shape", &ParticleEmission::shape)
        .Field("radius", &ParticleEmission::radius)
        .Field("angle", &ParticleEmission::angle);
}

ParticleEmission::Launch ParticleEmission::DrawLaunch(RandomStream& chance) const {
    const Vector3 outwards = AngleAxis(chance.Range(0.0f, 360.0f), kUp) * kForward;
    const auto leaning = [&](float radians) { return kUp * std::cos(radians) + outwards * std::sin(radians); };
    // All start on the rim, none inside it. An angle of 0 sends them out level, and 90 straight
    // up.
    if (shape == EmitterShape::Circle) return {outwards * radius, leaning(glm::radians(90 - angle))};
    if (shape == EmitterShape::Sphere) {
        // Drawing the cosine evenly, not the angle, keeps directions from crowding at the poles.
        // The cube root below likewise fills the ball evenly.
        const Vector3 direction = leaning(std::acos(chance.Range(-1.0f, 1.0f)));
        return {direction * radius * std::cbrt(chance.Value()), direction};
    }
    const float share = std::sqrt(chance.Value());  // The root spreads them evenly over the disc.
    return {outwards * radius * share, leaning(glm::radians(angle) * share)};
}

void ParticleMotion::Describe(TypeBuilder<ParticleMotion>& type) {
    type.Field("speed", &ParticleMotion::speed)
        .Field("spin", &ParticleMotion::spin)
        .Field("gravity", &ParticleMotion::gravity)
        .Field("drag", &ParticleMotion::drag)
        .Field("sway", &ParticleMotion::sway);
}

Vector3 ParticleMotion::Offset(Vector3 startVelocity, float age, float phase) const {
    constexpr float kLeastDrag = 0.01f;  // Below it, the formula loses its digits.
    const bool dragged = drag >= kLeastDrag;
    // Speed fades as e^(-drag * age), and this is its integral. With drag 2 and age 1, coasted is
    // 0.43 instead of 1, and fallen 0.28 instead of 0.5.
    const float coasted = dragged ? -std::expm1(-drag * age) / drag : age;
    const float fallen = dragged ? (age - coasted) / drag : age * age / 2;
    const Vector3 swing{std::sin(5 * age + phase), 0, std::sin(4 * age + 2 * phase)};
    // The sway grows in over the first second, so that a particle of age 0 is exactly at its
    // origin.
    return startVelocity * coasted - kUp * gravity * fallen + swing * sway * Clamp01(age);
}

void ParticleLook::Describe(TypeBuilder<ParticleLook>& type) {
    type.Field("shape", &ParticleLook::shape)
        .Field("facing", &ParticleLook::facing)
        .Field("size", &ParticleLook::size)
        .Field("sizeOverLifetime", &ParticleLook::sizeOverLifetime)
        .Field("colors", &ParticleLook::colors);
}

}  // namespace Engine
