#pragma once

#include <vector>

namespace engine {
class Collider;
class GameObject;
struct PhysicsSettings;
}  // namespace engine

namespace engine::detail {

class Simulation;

// Builds the bodies of one object from its enabled physics components: one moving body for a
// Rigidbody with its solid colliders, and one body for each other collider (static geometry,
// or a trigger that follows the object).
class BodyBuilder {
public:
    BodyBuilder(Simulation& simulation, const PhysicsSettings& settings)
        : _simulation(&simulation), _settings(&settings) {}

    void Rebuild(GameObject& object);

private:
    Simulation* _simulation;
    const PhysicsSettings* _settings;
    // Scratch of one rebuild, its storage kept.
    std::vector<Collider*> _colliders;
    std::vector<Collider*> _solids;
};

}  // namespace engine::detail
