#include "game/Scenes/GameScenes.h"

#include "game/Scopes/Bootstrap.h"
#include "game/Scopes/SceneLoader.h"
#include "game/LeagueSystem/RankDataLeagueTypeMapper.h"
#include "game/LeagueSystem/RankDataManager.h"
#include "game/LeagueSystem/RankSystem.h"
#include "game/Scenes/SceneNames.h"
#include "game/Scopes/BootstrapScope.h"
#include "game/Scopes/ChildScopes.h"

#include "engine/camera/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilder.h"

namespace game {
namespace {

using engine::ui::Layout;

const glm::vec4 LOADING_BACKGROUND{0.08f, 0.10f, 0.18f, 1.0f};
const glm::vec4 LOADING_BAR_BACK{0.2f, 0.22f, 0.3f, 1.0f};
const glm::vec4 LOADING_BAR_FILL{1.0f, 0.76f, 0.2f, 1.0f};

void BuildFirstScene(engine::SceneContext& context, engine::di::Scope& engineScope, const DataAssetList& dataAssets) {
    engine::Scene& scene = context.scene;

    engine::Canvas& canvas = engine::ui::MakeCanvas(scene, "LoadingCanvas", 100);
    engine::Image& loadingScreen = engine::ui::MakeImage(canvas, "LoadingScreen", Layout::Fill(), LOADING_BACKGROUND);
    engine::ui::MakeText(loadingScreen, "Title", Layout::Centered({900, 200}, {0, 200}), "BALL ROLL",
                         engine::ui::TextStyle().WithSize(120.0f));
    engine::Slider& progressBar = engine::ui::MakeSlider(loadingScreen, "ProgressBar",
                                                         Layout::Centered({800, 48}, {0, -200}), LOADING_BAR_BACK,
                                                         LOADING_BAR_FILL);
    loadingScreen.GetGameObject().SetActive(false);

    scene.CreateObject("BootstrapScope").AddComponent<BootstrapScope>(dataAssets);
    scene.CreateObject("SceneLoader").AddComponent<SceneLoader>();
    engine::GameObject& league = scene.CreateObject("LeagueSystem");
    league.AddComponent<RankSystem>();
    league.AddComponent<RankDataManager>();
    league.AddComponent<RankDataLeagueTypeMapper>();
    scene.CreateObject("Bootstrap").AddComponent<Bootstrap>(
        engine::Handle<engine::GameObject>(&loadingScreen.GetGameObject()), engine::Handle<engine::Slider>(&progressBar));

    context.parentScope = &engineScope;
    scene.FindComponent<BootstrapScope>()->Configure(context.scope, scene);
}

// The lane seen from behind the player, with the target board at its far end.
void BuildIngameView(engine::Scene& scene) {
    engine::GameObject& camera = scene.CreateObject("MainCamera");
    camera.AddComponent<engine::Camera>().SetBackgroundColor({0.52f, 0.74f, 0.93f, 1.0f});
    camera.GetTransform().SetPosition({0.0f, 2.4f, -3.2f});
    camera.GetTransform().LookAt({0.0f, 0.4f, 7.0f});

    engine::GameObject& light = scene.CreateObject("Sun");
    light.AddComponent<engine::Light>();
    light.GetTransform().SetEulerAngles({50.0f, 30.0f, 0.0f});

    engine::GameObject& lane = scene.CreateObject("Lane");
    lane.AddComponent<engine::MeshRenderer>(engine::MeshShape::Box({1.6f, 0.1f, 10.0f}), glm::vec4(0.85f, 0.62f, 0.38f, 1.0f));
    lane.GetTransform().SetPosition({0.0f, -0.05f, 4.0f});

    engine::GameObject& board = scene.CreateObject("Board");
    board.AddComponent<engine::MeshRenderer>(engine::MeshShape::Box({2.4f, 0.1f, 3.0f}), glm::vec4(0.2f, 0.45f, 0.8f, 1.0f));
    board.GetTransform().SetPosition({0.0f, 0.5f, 10.2f});
    board.GetTransform().SetEulerAngles({-20.0f, 0.0f, 0.0f});

    engine::GameObject& ball = scene.CreateObject("Ball");
    ball.AddComponent<engine::MeshRenderer>(engine::MeshShape::Sphere(0.2f), glm::vec4(0.9f, 0.15f, 0.2f, 1.0f));
    ball.GetTransform().SetPosition({0.0f, 0.2f, 0.0f});
}

void BuildMainMenu(engine::Scene& scene) {
    engine::Canvas& canvas = engine::ui::MakeCanvas(scene, "MainMenuCanvas");
    engine::ui::MakeText(canvas, "PlayHint", Layout::Row(0, 260, 160), "TAP TO PLAY",
                         engine::ui::TextStyle().WithSize(96.0f));
}

void BuildNothing(engine::Scene&) {}

// A game scene: its scope component, its content, then its scope under the root scope.
template <class ScopeComponent, void (*BuildContent)(engine::Scene&)>
void BuildGameScene(engine::SceneContext& context) {
    engine::Scene& scene = context.scene;
    auto& scope = scene.CreateObject("Scope").AddComponent<ScopeComponent>();
    BuildContent(scene);
    context.parentScope = context.world.FindScene(FIRST_SCENE)->GetScope();
    scope.Configure(context.scope, scene);
}

}  // namespace

void RegisterGameScenes(engine::SceneManager& sceneManager, engine::di::Scope& engineScope,
                        const DataAssetList& dataAssets) {
    sceneManager.Register({FIRST_SCENE, [&engineScope, &dataAssets](engine::SceneContext& context) {
                               BuildFirstScene(context, engineScope, dataAssets);
                           }});
    sceneManager.Register({SceneLoader::UI_SCENE, &BuildGameScene<UIScope, &BuildMainMenu>, 3});
    sceneManager.Register({SceneLoader::GAME_SCENE, &BuildGameScene<GameScope, &BuildIngameView>, 4});
    sceneManager.Register({SceneLoader::SHOP_SCENE, &BuildGameScene<ShopScope, &BuildNothing>, 4});
}

}  // namespace game
