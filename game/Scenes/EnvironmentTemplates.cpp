/*
 * Turns scenery data into templates and gathers them in an asset. Instantiating a template gives
 * the root a sky, then adds a sun, a ground plane and a node of decoration pieces below it. The
 * template holds its own copy of the scenery and does not depend on the loaded data afterwards.
 */
#include "game/Scenes/EnvironmentTemplates.h"

#include "game/Environment/EnvironmentsSO.h"
#include "game/Scenes/ShapePieces.h"

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sky.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace game {
namespace {

// Below the lane's floor and the lowest cups of the board, so the ground never shows through them.
constexpr float GROUND_HEIGHT = -0.25f;
constexpr float GROUND_SIZE = 600.0f;  // metres: beyond the horizon the camera sees

}  // namespace

engine::Prefab MakeSceneryTemplate(const SceneryData& scenery) {
    return {scenery.name, [scenery](engine::GameObject& root) {
                root.AddComponent<engine::Sky>(scenery.skyColour);

                engine::GameObject& sun = root.CreateChild("Sun");
                // The rotation goes on the sun's node, whose transform aims the light; the
                // component itself gets just colour and intensity.
                sun.GetTransform().SetLocalEulerAngles(scenery.lightRotation);
                auto& light = sun.AddComponent<engine::Light>();
                light.SetColor(scenery.lightColour);
                light.SetIntensity(scenery.lightIntensity);

                engine::GameObject& ground = root.CreateChild("Ground");
                ground.GetTransform().SetLocalPosition({0.0f, GROUND_HEIGHT, 0.0f});
                ground.AddComponent<engine::MeshRenderer>(engine::MeshShape::Plane(GROUND_SIZE, GROUND_SIZE),
                                                          scenery.groundColour);

                engine::GameObject& decoration = root.CreateChild("Decoration");
                // Pieces are named by their place in the data, "Piece_0" first. An empty list
                // leaves an empty "Decoration" node.
                for (size_t i = 0; i < scenery.pieces.size(); ++i)
                    BuildShapePiece(decoration, scenery.pieces[i], fmt::format("Piece_{}", i));
            }};
}

std::shared_ptr<EnvironmentsSO> MakeEnvironments(const ScenerySetData& sceneries) {
    auto environments = std::make_shared<EnvironmentsSO>();
    // The list below keeps the order of the data, so the copied index selects the same scenery in
    // both. Each call makes a new asset, and later changes to its index do not reach the loaded
    // data.
    environments->currentEnvironmentIndex = sceneries.currentEnvironmentIndex;
    for (const SceneryData& scenery : sceneries.sceneries)
        environments->data.push_back({TemplateData{MakeSceneryTemplate(scenery), TransformData{}}});
    return environments;
}

}  // namespace game
