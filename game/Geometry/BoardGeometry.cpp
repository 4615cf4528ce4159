/*
 * Turns a layout and the tuning into the object tree of a board. Meshes are made first, because
 * the surface must be cut with the layout's openings and its collision is derived from the
 * finished mesh. Build then places everything through one BoardSurface, so walls, holes and coins
 * follow the same profile as the mesh. Holes and coins each get a node turned onto the slope, and
 * their parts are positioned in that node's local space, where y points away from the slope.
 */
#include "game/Geometry/BoardGeometry.h"

#include "game/Geometry/SceneColors.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include <memory>

namespace game {
namespace {

// Tube radius of the visible ring, also added to the hole radius when the ring is sized.
constexpr float RING_TUBE = 0.035f;
// The cut edge runs on the opening's circle (its chords up to a millimetre inside); the cup's
// wall stands just outside it.
constexpr float CUP_MARGIN = 0.01f;  // metres
constexpr float TRIGGER_HEIGHT = 0.25f;
// Depth of the fall trigger along z; its height is twice this.
constexpr float FALL_TRIGGER_SIZE = 6.0f;

// Creates a child that is both solid and visible. The two meshes come in separately, and the
// caller must pass a pair that describes the same shape.
engine::GameObject& AddMeshObject(engine::GameObject& parent, const std::string& name,
                                  const std::shared_ptr<const engine::MeshData>& mesh,
                                  const std::shared_ptr<const engine::CollisionMesh>& collision,
                                  const engine::PhysicsMaterial& material, const glm::vec4& color) {
    engine::GameObject& object = parent.CreateChild(name);
    object.AddComponent<engine::MeshCollider>(collision).SetMaterial(material);
    object.AddComponent<engine::MeshRenderer>().SetCustomMesh(mesh);
    object.GetComponent<engine::MeshRenderer>()->SetColor(color);
    return object;
}

// Uses the drawn mesh's own positions and indices, so what collides is exactly what is shown.
std::shared_ptr<const engine::CollisionMesh> CollisionOf(const engine::MeshData& mesh) {
    return std::make_shared<const engine::CollisionMesh>(mesh.positions, mesh.indices);
}

// The collider and the drawn box get the same size, and centre and rotation are in the parent's
// local space.
engine::GameObject& AddWall(engine::GameObject& parent, const std::string& name, const glm::vec3& centre,
                            const glm::vec3& size, const glm::quat& rotation, const engine::PhysicsMaterial& material) {
    engine::GameObject& wall = parent.CreateChild(name);
    wall.GetTransform().SetLocalPosition(centre);
    wall.GetTransform().SetLocalRotation(rotation);
    wall.AddComponent<engine::BoxCollider>(size).SetMaterial(material);
    wall.AddComponent<engine::MeshRenderer>(engine::MeshShape::Box(size), colors::WALL);
    return wall;
}

// The node sits at the centre of the opening, turned onto the slope, so the cup, trigger and ring
// need no slope calculation of their own.
HoleObjects BuildHole(engine::GameObject& root, const BoardSurface& surface, const BoardTuning& tuning,
                      const BoardMeshes& meshes, const HoleLayout& layout, size_t index,
                      const engine::PhysicsMaterial& material) {
    HoleObjects hole;
    hole.layout = layout;
    hole.root = &root.CreateChild(fmt::format("Hole_{}", index));
    hole.root->GetTransform().SetLocalPosition(surface.SlopePoint(layout.x, layout.s));
    hole.root->GetTransform().SetLocalRotation(surface.SlopeRotation());

    hole.cup = &AddMeshObject(*hole.root, "Cup", meshes.cup, meshes.cupCollision, material, colors::CUP);

    hole.trigger = &hole.root->CreateChild("ScoreTrigger");
    // The cup's bottom is at -cupDepth. Raising the centre by half the height, 0.125, rests the
    // box on that bottom, so it reaches 0.25 up and a ball merely crossing the opening of a deeper
    // cup stays above it.
    hole.trigger->GetTransform().SetLocalPosition({0.0f, -tuning.cupDepth + 0.5f * TRIGGER_HEIGHT, 0.0f});
    // The sides lie 0.8 of the hole radius from the axis.
    hole.trigger
        ->AddComponent<engine::BoxCollider>(
            glm::vec3(1.6f * tuning.holeRadius, TRIGGER_HEIGHT, 1.6f * tuning.holeRadius))
        .SetTrigger(true);

    hole.ring = &hole.root->CreateChild("Ring");
    // Widening the ring by its tube radius puts the tube's inner side on the edge of the opening
    // instead of over it. The ring has no collider, so it never deflects a ball.
    hole.ring->AddComponent<engine::MeshRenderer>(engine::MeshShape::Torus(tuning.holeRadius + RING_TUBE, RING_TUBE),
                                                  colors::HoleRing(layout.value));
    return hole;
}

CoinObjects BuildCoin(engine::GameObject& root, const BoardSurface& surface, const IngameTuning& tuning,
                      const CoinLayout& layout, size_t index) {
    CoinObjects coin;
    coin.layout = layout;
    coin.trigger = &root.CreateChild(fmt::format("Coin_{}", index));
    // Lifted by one ball radius along the normal, the trigger's centre is level with the centre of
    // a ball rolling on the slope.
    coin.trigger->GetTransform().SetLocalPosition(surface.SlopePoint(layout.x, layout.s) +
                                                  surface.SlopeNormal() * tuning.ball.radius);
    coin.trigger->GetTransform().SetLocalRotation(surface.SlopeRotation());
    coin.trigger->AddComponent<engine::SphereCollider>(tuning.board.coinRadius).SetTrigger(true);

    coin.visual = &coin.trigger->CreateChild("CoinModel");
    // Standing up, facing down the slope at the lane.
    coin.visual->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    // The model has 0.8 of the trigger's radius, so the coin is collected slightly before the ball
    // reaches its visible rim.
    coin.visual->AddComponent<engine::MeshRenderer>(engine::MeshShape::Cylinder(0.8f * tuning.board.coinRadius, 0.05f),
                                                    colors::COIN);
    return coin;
}

}  // namespace

BoardMeshes BoardGeometry::BuildMeshes(const IngameTuning& tuning, const BoardData& layout) {
    const BoardTuning& board = tuning.board;
    std::vector<SurfaceHole> openings;
    // Every opening gets the same radius, which is what allows a single cup mesh to serve all
    // holes.
    for (const HoleLayout& hole : layout.holes) openings.push_back({hole.x, hole.s, board.holeRadius});
    BoardMeshes meshes;
    meshes.surface = std::make_shared<const engine::MeshData>(Surface(tuning).BuildMesh(openings));
    // Must follow the line above, since it reads the mesh just stored.
    meshes.surfaceCollision = CollisionOf(*meshes.surface);
    // The cup is built around its own origin and contains no hole position; BuildHole's node
    // supplies that.
    meshes.cup = std::make_shared<const engine::MeshData>(
        BoardSurface::BuildCup(board.holeRadius + CUP_MARGIN, board.cupDepth));
    meshes.cupCollision = CollisionOf(*meshes.cup);
    return meshes;
}

BoardObjects BoardGeometry::Build(engine::GameObject& root, const IngameTuning& tuning, const BoardData& layout) {
    return Build(root, tuning, layout, BuildMeshes(tuning, layout));
}

// The meshes must match the layout: the holes are placed from the layout, while the openings are
// already cut into the mesh, so a mismatch would leave cups under a closed surface.
BoardObjects BoardGeometry::Build(engine::GameObject& root, const IngameTuning& tuning, const BoardData& layout,
                                  const BoardMeshes& meshes) {
    const BoardTuning& board = tuning.board;
    const BoardSurface surface = Surface(tuning);
    const engine::PhysicsMaterial material{board.friction, 0.0f, 0.0f};
    BoardObjects objects;

    objects.surface = &AddMeshObject(root, "Surface", meshes.surface, meshes.surfaceCollision, material, colors::BOARD);

    // Low walls along both sides: one box over the curve, one along the slope.
    const float halfWidth = 0.5f * surface.Width() + 0.5f * tuning.lane.wallThickness;
    // The chord of an arc that starts level and ends at the incline rises at half that angle, so a
    // curve ending at 10 degrees gets a wall tilted by 5.
    const glm::quat curveTilt = glm::angleAxis(-0.5f * glm::radians(board.inclineDegrees), glm::vec3(1, 0, 0));
    // The curve starts at the origin, so half of its end point is the middle of the chord.
    const glm::vec3 curveMiddle = 0.5f * surface.SlopePoint(0.0f, 0.0f) +
                                  glm::vec3(0.0f, 0.5f * board.wallHeight, 0.0f);
    const glm::vec3 slopeMiddle = surface.SlopePoint(0.0f, 0.5f * board.slopeLength) +
                                  surface.SlopeNormal() * (0.5f * board.wallHeight);
    for (float side : {-1.0f, 1.0f}) {
        const char* sideName = side < 0.0f ? "Left" : "Right";
        // The curve sags below its chord. The 0.2 of extra height puts the box's lower side about
        // 0.1 beneath the chord, and the extra 0.1 of length makes up for the chord being longer
        // than its z extent.
        objects.walls.push_back(
            &AddWall(root, fmt::format("{}CurveWall", sideName), curveMiddle + glm::vec3(side * halfWidth, 0.0f, 0.0f),
                     {tuning.lane.wallThickness, board.wallHeight + 0.2f, surface.SlopePoint(0, 0).z + 0.1f}, curveTilt,
                     material));
        objects.walls.push_back(&AddWall(
            root, fmt::format("{}SlopeWall", sideName), slopeMiddle + glm::vec3(side * halfWidth, 0.0f, 0.0f),
            {tuning.lane.wallThickness, board.wallHeight, board.slopeLength}, surface.SlopeRotation(), material));
    }

    // Whatever flies over the top edge lands in here.
    engine::GameObject& fall = root.CreateChild("FallBehind");
    // Half the depth plus 0.3 makes the box begin 0.3 behind the top edge and end 6.3 behind it.
    // It keeps the root's orientation and is not tilted with the slope.
    fall.GetTransform().SetLocalPosition(surface.TopEdge() + glm::vec3(0.0f, 0.0f, 0.5f * FALL_TRIGGER_SIZE + 0.3f));
    // Reaches 2 past the surface on either side, and 6 above and below the top edge, to catch
    // balls that leave high or at an angle.
    fall.AddComponent<engine::BoxCollider>(
            glm::vec3(surface.Width() + 4.0f, 2.0f * FALL_TRIGGER_SIZE, FALL_TRIGGER_SIZE))
        .SetTrigger(true);
    objects.fallTriggers.push_back(&fall);

    // Indices follow the layout's order, so an entry in the result, its object name and its layout
    // entry share one number.
    for (size_t i = 0; i < layout.holes.size(); ++i)
        objects.holes.push_back(BuildHole(root, surface, board, meshes, layout.holes[i], i, material));
    for (size_t i = 0; i < layout.coins.size(); ++i)
        objects.coins.push_back(BuildCoin(root, surface, tuning, layout.coins[i], i));
    return objects;
}

}  // namespace game
