/*
 * Turns obstacle data into prefabs and gathers them into one data asset with the spawn settings.
 * MakeObstacleData wraps each template through MakeObstacleTemplate, whose lambda calls BuildPart
 * for each part once the prefab is given a root. BuildPart draws the pieces with BuildShapePiece
 * and collects the solid ones into one collider. Seeds are derived from the template's and the
 * part's index, so the same data gives the same seeds in each launch.
 */
#include "game/Scenes/ObstacleTemplates.h"

#include "game/Obstacle/Obstacle.h"
#include "game/Obstacle/ObstacleDataSO.h"
#include "game/Obstacle/ObstacleTween.h"
#include "game/Scenes/ShapePieces.h"

#include "engine/physics/CompoundCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include <optional>

namespace game {
namespace {

// A ball that runs into an obstacle slides along it rather than sticking.
const engine::PhysicsMaterial OBSTACLE_MATERIAL{0.2f, 0.0f, 0.3f};

// Gives the physics shape with the dimensions of the drawn one. A type without a case here yields
// nullopt, and BuildPart then draws the piece but adds no collision for it.
std::optional<engine::PrimitiveShape> CollisionShape(const engine::MeshShape& shape) {
    switch (shape.type) {
        case engine::PrimitiveType::Box:
            return engine::PrimitiveShape::Box(shape.size);
        case engine::PrimitiveType::Sphere:
            return engine::PrimitiveShape::Sphere(shape.radius);
        case engine::PrimitiveType::Cylinder:
            return engine::PrimitiveShape::Cylinder(shape.radius, shape.height);
        case engine::PrimitiveType::Capsule:
            return engine::PrimitiveShape::Capsule(shape.radius, shape.height);
        default:
            return std::nullopt;
    }
}

engine::ParticleBurstSettings BreakParticles(const ObstaclePartData& part, uint64_t seed) {
    engine::ParticleBurstSettings settings;
    settings.count = 30;
    settings.lifetimeSeconds = 0.9f;
    settings.speed = 3.0f;
    settings.color = part.particleColour;
    settings.size = 0.09f;
    settings.gravity = {0.0f, -7.0f, 0.0f};
    settings.seed = seed;
    return settings;
}

void BuildPart(engine::GameObject& root, const ObstaclePartData& part, uint64_t seed) {
    engine::GameObject& object = root.CreateChild(part.name);
    object.GetTransform().SetLocalPosition(part.position);
    object.GetTransform().SetLocalEulerAngles(part.rotation);

    // One collider serves the whole part. Pieces join it at their own local position and rotation,
    // the same values that place their drawn object, so what is seen and what is hit coincide.
    auto& collider = object.AddComponent<engine::CompoundCollider>();
    collider.SetMaterial(OBSTACLE_MATERIAL);
    for (size_t i = 0; i < part.pieces.size(); ++i) {
        const ShapePiece& piece = part.pieces[i];
        BuildShapePiece(object, piece, fmt::format("Piece_{}", i));
        if (!piece.solid) continue;
        if (const auto shape = CollisionShape(piece.shape))
            collider.AddPart(*shape, piece.position, engine::Transform::FromEulerDegrees(piece.rotation));
    }

    engine::GameObject& particles = object.CreateChild("BreakParticles");
    particles.AddComponent<engine::ParticleBurst>(BreakParticles(part, seed));
    // Stays inactive until something activates it; the Obstacle added below receives its handle.
    particles.SetActive(false);

    if (part.tween) {
        // Pushes the balls it moves into; nothing pushes it.
        object.AddComponent<engine::Rigidbody>().SetKinematic(true);
        object.AddComponent<ObstacleTween>(*part.tween);
    }
    object.AddComponent<Obstacle>(particles.GetHandle(), part.breakable, part.hitPoints);
}

}  // namespace

engine::Prefab MakeObstacleTemplate(const ObstacleTemplateData& obstacle, uint64_t seed) {
    // Captures the data by value, because the prefab can be run after the caller's obstacle is
    // gone. Part i gets seed + i, so no two parts of one obstacle share a seed.
    return {obstacle.name, [obstacle, seed](engine::GameObject& root) {
                for (size_t i = 0; i < obstacle.parts.size(); ++i) BuildPart(root, obstacle.parts[i], seed + i);
            }};
}

std::shared_ptr<ObstacleDataSO> MakeObstacleData(const ObstacleSetData& obstacles) {
    auto data = std::make_shared<ObstacleDataSO>();
    data->currentLevelIndex = obstacles.currentLevelIndex;
    data->spawnChance = obstacles.spawnChance;
    data->breakableChance = obstacles.breakableChance;
    // The distance between the first seeds of two neighbouring templates. Template 0 starts at 1
    // and template 1 at 101, so seeds stay distinct as long as a template has at most 100 parts.
    constexpr uint64_t PARTS_PER_SEED = 100;
    for (size_t i = 0; i < obstacles.templates.size(); ++i) {
        const ObstacleTemplateData& obstacle = obstacles.templates[i];
        data->obstacleTemplates.push_back({MakeObstacleTemplate(obstacle, 1 + PARTS_PER_SEED * i), obstacle.placement});
    }
    return data;
}

}  // namespace game
