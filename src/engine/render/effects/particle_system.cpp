/*
 * Bears particles in the late update and works out their place and looks only when they are drawn.
 * Play arms every system of the effect; from then on OnLateUpdate drops the expired particles,
 * lets Emit bear new ones through Spawn, and notices when all is over. A particle keeps just its
 * start, its birth time and a seed, from which Draw derives the rest.
 */
#include "engine/render/effects/particle_system.h"

#include <array>
#include <cmath>

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// For each system. It also caps what is owed, so that one long frame cannot ask for more births
// than this.
constexpr std::size_t kMostParticles = 1000;
constexpr float kJumpSpeed = 150;  ///< Units a second. Anything faster has been put somewhere, and leaves no track.

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Field("emission", &ParticleSystem::emission)
        .Field("motion", &ParticleSystem::motion)
        .Field("look", &ParticleSystem::look)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("material", &ParticleSystem::material)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("destroyOnStop", &ParticleSystem::destroyOnStop)
        .Method("Play", &ParticleSystem::Play)
        .AfterLoad([](const ParticleSystem& system) { Graphics::PrepareAhead(system.material); });
}

std::vector<ParticleSystem*> ParticleSystem::Effect() const {
    return Owner().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Effect()) {
        system->_emitting = system->_played = true;
        system->_sincePlay = system->_owed = 0;
        system->_lastPosition.reset();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Effect()) system->_emitting = false;
}

void ParticleSystem::StopAndClear() {
    Stop();
    for (ParticleSystem* system : Effect()) system->_particles.clear();
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    _emitting = _played = false;
    _particles.clear();
}

void ParticleSystem::OnLateUpdate() {
    if (!_played) return;
    // The old go before the new come, which makes room under the cap and lets even a particle with
    // a lifetime of 0 last until the next update.
    std::erase_if(_particles, [now = Time::Scaled()](const Particle& old) { return now >= old.born + old.lifetime; });
    if (_emitting) Emit();
    if (IsAlive()) return;

    // Without destroyOnStop, later updates return at once until the next Play. With it, this
    // system keeps checking, because others of the effect may still be alive; one that waits out
    // its delay counts as alive.
    _played = destroyOnStop;
    if (!destroyOnStop) return;
    const std::vector<ParticleSystem*> effect = Effect();
    if (std::none_of(effect.begin(), effect.end(), std::mem_fn(&ParticleSystem::IsAlive))) Owner().Destroy();
}

void ParticleSystem::Emit() {
    const float delta = Time::Delta();
    _sincePlay += delta;
    const float running = _sincePlay - emission.delay;
    if (running < 0) return;

    const Vector3 position = GetTransform().Position();
    // No last position means that this is the first update past the delay, so the burst comes once
    // for each Play. It comes before the check of the duration, so a duration of 0 still gives a
    // burst.
    if (!_lastPosition) {
        for (int i = 0; i < emission.burst; ++i) Spawn({});
    }
    Vector3 back = _lastPosition.value_or(position) - position;
    // After a jump, the way counts neither for perUnit nor for the spreading. In a frame of 0.02
    // seconds the limit is 3 units.
    if (glm::length(back) > kJumpSpeed * delta) back = {};
    _lastPosition = position;

    _emitting = emission.endless || running < emission.duration;
    if (!_emitting) return;
    _owed += emission.perSecond * delta + emission.perUnit * glm::length(back);
    // The fraction is carried over: 50 a second over 0.03 seconds is 1.5, so one is born and 0.5
    // stays owed.
    for (_owed = std::min<float>(_owed, kMostParticles); _owed >= 1; --_owed) Spawn(back * CosmeticRandom().Value());
}

/// `shift` spreads the particles of one frame over the way that the object came in it.
void ParticleSystem::Spawn(Vector3 shift) {
    if (_particles.size() >= kMostParticles) return;
    RandomStream& chance = CosmeticRandom();
    auto [origin, direction] = emission.DrawLaunch(chance);
    if (worldSpace) {
        // From here on the particle no longer depends on the transform. The direction is only
        // rotated, so the object's scale does not change the speed.
        origin = GetTransform().TransformPoint(origin) + shift;
        direction = GetTransform().Rotation() * direction;
    }
    const Vector3 velocity = direction * motion.speed.Draw(chance);
    _particles.push_back({origin, velocity, Time::Scaled(), lifetime.Draw(chance), chance.Bits()});
}

void ParticleSystem::OnDraw(DrawList& list, const View& view) {
    for (const Particle& particle : _particles) Draw(particle, list, view);
}

void ParticleSystem::Draw(const Particle& particle, DrawList& list, const View& view) const {
    // The same seed gives the same numbers in each frame, as long as they are drawn in the same
    // order. A draw that came and went with age would make all values after it jump.
    RandomStream chance(particle.seed);
    const auto age = static_cast<float>(Time::Scaled() - particle.born);
    const float spent = particle.lifetime > 0 ? age / particle.lifetime : 1;

    Vector3 center = particle.origin + motion.Offset(particle.velocity, age, glm::radians(chance.Range(0.0f, 360.0f)));
    // The whole offset goes through the transform as it is now, so gravity and sway turn with the
    // object.
    if (!worldSpace) center = GetTransform().TransformPoint(center);
    const float size = look.size.Draw(chance) * (look.sizeOverLifetime ? look.sizeOverLifetime->Evaluate(spent) : 1);
    Color color = colorOverLifetime.Evaluate(spent);
    if (!look.colors.empty()) color = color * look.colors[chance.Bits() % look.colors.size()];

    // A particle that does not spin stands upright. The others start at any angle.
    const float spin = motion.spin.Draw(chance);
    const float turn = spin == 0 ? 0 : spin * age + chance.Range(0.0f, 360.0f);
    Quaternion rotation = AngleAxis(turn, kForward);
    if (look.facing == ParticleFacing::Tumble) {
        const Quaternion roll = AngleAxis(chance.Range(0.0f, 360.0f) + turn / 4, kForward);
        rotation = roll * AngleAxis(turn, kUp);
        // Full brightness when face on, and 0.85 when edge on.
        const float shade = Lerp(0.85f, 1.0f, std::abs(std::cos(glm::radians(turn))));
        color = color * Color{shade, shade, shade, 1};
    }
    rotation = (look.facing == ParticleFacing::Flat ? AngleAxis(90, kRight) : view.rotation) * rotation;

    const Vector4 shape{static_cast<float>(look.shape), spent, 0, 0};
    const auto corner = [&](float u, float v) {
        return DrawVertex{center + rotation * Vector3(u - 0.5f, v - 0.5f, 0) * size, {u, v}, color, shape};
    };
    // The corners are already in the world and the style is the same for all, so the particles of
    // a system can become one draw.
    list.AddQuads(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, {.material = material.get()});
}

}  // namespace Engine
