#pragma once

#include "engine/platform/Random.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct Particle {
    glm::vec3 position{0.0f};  // world space
    glm::vec3 velocity{0.0f};  // world units per second
    float ageSeconds = 0.0f;
};

struct ParticleBurstSettings {
    int count = 24;                // particles per Play, 0 to 10000
    float lifetimeSeconds = 0.8f;  // every particle lives this long
    float speed = 3.0f;            // the fastest particle; the slowest goes half as fast
    glm::vec4 color{1.0f};         // RGBA 0 to 1
    float size = 0.15f;            // world units across, for the renderer
    glm::vec3 gravity{0.0f, -4.0f, 0.0f};
    uint64_t seed = 1;  // the same seed gives the same bursts
};

// A one-shot burst of small particles from its object's position, flying out in all
// directions. Particles live in world space: moving the object moves where the next burst
// starts, not the particles already out. Simulated in game time in Update; the renderer reads
// Particles() and draws each as a small quad or sphere of Settings().size and colour.
class ParticleBurst final : public Component {
public:
    explicit ParticleBurst(const ParticleBurstSettings& settings = {});

    // Emits a new burst (a burst already out keeps flying).
    void Play();
    // Removes every particle.
    void Stop();
    // True while any particle is alive.
    bool IsPlaying() const { return !_particles.empty(); }

    // Valid until the next Play, Stop or Update.
    const std::vector<Particle>& Particles() const { return _particles; }

    const ParticleBurstSettings& Settings() const { return _settings; }
    // Values out of range are brought into range; a new seed restarts the burst pattern.
    void SetSettings(const ParticleBurstSettings& settings);

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    ParticleBurstSettings _settings;
    Random _random;
    std::vector<Particle> _particles;
};

}  // namespace engine
