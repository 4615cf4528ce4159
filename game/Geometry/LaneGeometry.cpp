/*
 * Builds the lane out of axis-aligned boxes under the given root, with the floor's top at y = 0
 * and the throwers' line at z = 0. Solid boxes form the floor and walls, and trigger boxes cover
 * the roll-back line and the space below. The thrower and ball positions come from the same
 * tuning, so they stay in step with the boxes.
 */
#include "game/Geometry/LaneGeometry.h"

#include "game/Geometry/SceneColors.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace game {
namespace {

constexpr float FLOOR_THICKNESS = 0.2f;

// The centre is in the parent's local space and size is the full extent. The box has a collider
// only; callers add a MeshRenderer where it should be seen.
engine::GameObject& AddBox(engine::GameObject& parent, const char* name, const glm::vec3& centre, const glm::vec3& size,
                           bool trigger, const engine::PhysicsMaterial& material) {
    engine::GameObject& box = parent.CreateChild(name);
    box.GetTransform().SetLocalPosition(centre);
    auto& collider = box.AddComponent<engine::BoxCollider>(size);
    collider.SetTrigger(trigger);
    collider.SetMaterial(material);
    return box;
}

}  // namespace

LaneObjects LaneGeometry::Build(engine::GameObject& root, const IngameTuning& tuning) {
    const LaneTuning& lane = tuning.lane;
    const engine::PhysicsMaterial material{lane.friction, 0.0f, 0.0f};
    // With the default tuning the lane runs from z = -1.5 to 6, giving a length of 7.5 and a
    // middle of 2.25.
    const float start = -lane.behindThrowers;
    const float length = lane.length - start;
    const float middle = 0.5f * (start + lane.length);
    LaneObjects objects;

    objects.floor = &AddBox(root, "Floor", {0.0f, -0.5f * FLOOR_THICKNESS, middle},
                            {lane.width, FLOOR_THICKNESS, length}, false, material);
    objects.floor->AddComponent<engine::MeshRenderer>(engine::MeshShape::Box({lane.width, FLOOR_THICKNESS, length}),
                                                      colors::LANE);

    // Half the floor plus half a wall: 0.5 * (4.8 + 0.2) = 2.5, so the inner faces stand at 2.4,
    // flush with the floor's edges.
    const float wallX = 0.5f * (lane.width + lane.wallThickness);
    const glm::vec3 wallSize(lane.wallThickness, lane.wallHeight, length);
    for (float side : {-1.0f, 1.0f}) {
        engine::GameObject& wall = AddBox(root, side < 0.0f ? "LeftWall" : "RightWall",
                                          {side * wallX, 0.5f * lane.wallHeight, middle}, wallSize, false, material);
        wall.AddComponent<engine::MeshRenderer>(engine::MeshShape::Box(wallSize), colors::WALL);
        objects.walls.push_back(&wall);
    }
    // Wider than the floor by both side walls, which closes the corners. It gets no renderer, so
    // it collides without being drawn.
    engine::GameObject& backWall = AddBox(
        root, "BackWall", {0.0f, 0.5f * lane.wallHeight, start - 0.5f * lane.wallThickness},
        {lane.width + 2.0f * lane.wallThickness, lane.wallHeight, lane.wallThickness}, false, material);
    objects.walls.push_back(&backWall);

    // By default it spans z = 1.2 to 1.4 and reaches from the floor up to y = 1.
    objects.backTrigger = &AddBox(root, "BackCollider", {0.0f, 0.5f, lane.backTriggerDistance},
                                  {lane.width, 1.0f, 0.2f}, true, material);

    // Far below everything: whatever leaves the lane or the board ends here.
    objects.fallTriggers.push_back(
        &AddBox(root, "FallBelow", {0.0f, -4.0f, middle}, {lane.width + 30.0f, 2.0f, length + 40.0f}, true, material));
    return objects;
}

glm::vec3 LaneGeometry::ThrowerPosition(const IngameTuning& tuning, int laneSide) {
    return {static_cast<float>(laneSide) * tuning.lane.opponentLaneOffset, 0.0f, 0.0f};
}

// Raised by its radius, the ball rests on the floor: lane 1 gives (1.5, 0.2, 0.6) by default.
glm::vec3 LaneGeometry::BallWaitPosition(const IngameTuning& tuning, int laneSide) {
    return ThrowerPosition(tuning, laneSide) + glm::vec3(0.0f, tuning.ball.radius, tuning.lane.ballWaitDistance);
}

}  // namespace game
