/*
 * Emits particles in Play, then moves and ages them in Update until their lifetime ends. Settings
 * pass through Sanitised on both ways in, so the loops rely on a bounded count and finite,
 * non-negative speed, size and lifetime. All randomness comes from one seeded generator that runs
 * on from burst to burst.
 */
#include "engine/render/ParticleBurst.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int MAX_PARTICLES = 10000;

float NonNegative(float value) { return std::isfinite(value) ? std::max(value, 0.0f) : 0.0f; }

ParticleBurstSettings Sanitised(ParticleBurstSettings settings) {
    settings.count = std::clamp(settings.count, 0, MAX_PARTICLES);
    settings.lifetimeSeconds = NonNegative(settings.lifetimeSeconds);
    settings.speed = NonNegative(settings.speed);
    settings.size = NonNegative(settings.size);
    return settings;
}

}  // namespace

// _random is seeded from _settings, so _settings must stay declared before it.
ParticleBurst::ParticleBurst(const ParticleBurstSettings& settings)
    : _settings(Sanitised(settings)), _random(_settings.seed) {}

void ParticleBurst::SetSettings(const ParticleBurstSettings& settings) {
    // Compared before _settings is overwritten; without a new seed the sequence runs on.
    bool reseed = settings.seed != _settings.seed;
    _settings = Sanitised(settings);
    if (reseed) _random.Reseed(_settings.seed);
}

void ParticleBurst::Play() {
    glm::vec3 origin = GetTransform().Position();
    for (int i = 0; i < _settings.count; ++i) {
        // Uniform over the sphere of directions.
        float z = _random.Range(-1.0f, 1.0f);
        float angle = _random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        // Radius of the unit sphere's circle at height z: z = 0.6 gives 0.8, keeping the direction
        // at length 1.
        float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        glm::vec3 direction(ring * std::cos(angle), ring * std::sin(angle), z);
        float speed = _settings.speed * _random.Range(0.5f, 1.0f);
        _particles.push_back({origin, direction * speed, 0.0f});
    }
}

void ParticleBurst::Stop() { _particles.clear(); }

void ParticleBurst::Update() {
    if (_particles.empty()) return;
    float dt = GetWorld().GetTime().DeltaTime();
    for (Particle& particle : _particles) {
        particle.ageSeconds += dt;
        particle.velocity += _settings.gravity * dt;
        particle.position += particle.velocity * dt;
    }
    std::erase_if(_particles, [&](const Particle& p) { return p.ageSeconds >= _settings.lifetimeSeconds; });
}

}  // namespace engine
