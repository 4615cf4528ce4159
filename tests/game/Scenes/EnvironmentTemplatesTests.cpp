/*
 * Checks that the assets built from the loaded content files match those files. The first test
 * instantiates each scenery in turn in one shared world and compares its components with the data
 * entry at the same index. The second changes the counters of one set of assets, then builds
 * another set from the same content and expects the files' values in it.
 */
#include "tests/support/TestAssets.h"
#include "tests/support/TestWorld.h"

#include "game/Content/GameContent.h"
#include "game/Environment/EnvironmentsSO.h"
#include "game/Obstacle/ObstacleDataSO.h"
#include "game/Scenes/EnvironmentTemplates.h"
#include "game/Scenes/ObstacleTemplates.h"

#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sky.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Every scenery of the file brings its sky and its sun and is only looked at: nothing in it
// collides with a ball.
TEST(SceneryTemplates, EachBringsItsSkyAndSunAndNothingThatCollides) {
    const GameContent content = GameContent::Load(AssetsDirectory());
    const std::shared_ptr<EnvironmentsSO> environments = MakeEnvironments(content.sceneries);
    // Stops the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(environments->data.size(), content.sceneries.sceneries.size());
    engine::test::TestWorld tw;
    engine::Scene& scene = tw.world.CreateScene("Test");
    tw.world.ActivateScene(scene, nullptr);
    for (size_t i = 0; i < environments->data.size(); ++i) {
        const SceneryData& data = content.sceneries.sceneries[i];
        engine::GameObject& scenery = scene.Instantiate(environments->data[i].templateData.template_, glm::vec3(0.0f),
                                                        glm::quat(1, 0, 0, 0));
        const std::vector<engine::Sky*> skies = scenery.GetComponentsInChildren<engine::Sky>();
        // Must be fatal: the next check reads the first element, which an empty list does not
        // have. The lights below are handled the same way.
        ASSERT_EQ(skies.size(), 1u) << data.name;
        EXPECT_EQ(skies[0]->Color(), data.skyColour) << data.name;
        const std::vector<engine::Light*> lights = scenery.GetComponentsInChildren<engine::Light>();
        ASSERT_EQ(lights.size(), 1u) << data.name;
        EXPECT_EQ(lights[0]->Color(), data.lightColour) << data.name;
        // The ground adds one renderer to those of the pieces, so a scenery with 4 pieces must
        // have 5.
        EXPECT_EQ(scenery.GetComponentsInChildren<engine::MeshRenderer>().size(), data.pieces.size() + 1)
            << data.name << ": the pieces and the ground";
        EXPECT_TRUE(scenery.GetComponentsInChildren<engine::Collider>().empty()) << data.name;
        // The world outlives each pass of the loop, so the scenery is destroyed and one frame is
        // stepped before the next one is instantiated.
        tw.world.Destroy(scenery);
        tw.StepFrame(1.0 / 60.0);
    }
}

// The counters live in the assets of one launch: each launch's assets start from the files'
// values, whatever an earlier launch counted.
TEST(SceneryTemplates, AssetsOfEveryLaunchStartTheirCountersFromTheFiles) {
    const GameContent content = GameContent::Load(AssetsDirectory());
    const std::shared_ptr<EnvironmentsSO> firstEnvironments = MakeEnvironments(content.sceneries);
    const std::shared_ptr<ObstacleDataSO> firstObstacles = MakeObstacleData(content.obstacles);
    // Moves both counters off their starting values while the first assets stay alive. If a later
    // call handed out the same object again, its index would be 3 or 7 too high and the checks
    // below would fail.
    firstEnvironments->currentEnvironmentIndex += 3;
    firstObstacles->currentLevelIndex += 7;

    EXPECT_EQ(MakeEnvironments(content.sceneries)->currentEnvironmentIndex, content.sceneries.currentEnvironmentIndex);
    const std::shared_ptr<ObstacleDataSO> obstacles = MakeObstacleData(content.obstacles);
    EXPECT_EQ(obstacles->currentLevelIndex, content.obstacles.currentLevelIndex);
    // The remaining checks cover values this test never changed, confirming that the second build
    // still carries over both chances and the full number of templates.
    EXPECT_EQ(obstacles->spawnChance, content.obstacles.spawnChance);
    EXPECT_EQ(obstacles->breakableChance, content.obstacles.breakableChance);
    EXPECT_EQ(obstacles->obstacleTemplates.size(), content.obstacles.templates.size());
}

}  // namespace
}  // namespace game::test
