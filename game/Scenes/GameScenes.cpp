/*
 * Builds the first, user-interface and shop scenes and registers them along with the in-game
 * scene. The first scene holds the long-lived services, and its scope hangs under the engine's.
 * The others look that scope up by the first scene's name and use it as their parent, so the first
 * scene has to be loaded before them. Each builder creates its objects and components first and
 * configures the scope last, when everything to be registered exists.
 */
#include "game/Scenes/GameScenes.h"

#include "game/Achievements/UI/AchievementsScreen.h"
#include "game/Analytics/ATTChecker.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Analytics/FpsTracker.h"
#include "game/Analytics/IngameAnalyticEvents.h"
#include "game/Analytics/UserPropertiesManager.h"
#include "game/Content/GameContent.h"
#include "game/IngameUtils/ConnectionNotice.h"
#include "game/Inventory/InventoryItemsContainerSO.h"
#include "game/LeagueSystem/RankDataLeagueTypeMapper.h"
#include "game/LeagueSystem/RankDataManager.h"
#include "game/LeagueSystem/RankSystem.h"
#include "game/LeagueSystem/UI/RankFlagContainer.h"
#include "game/LeagueSystem/UI/RankingViews.h"
#include "game/Monetization/UI/RewardedAdOverlay.h"
#include "game/Scenes/IngameScene.h"
#include "game/Scenes/LevelEndScreens.h"
#include "game/Scenes/MenuRewardsUi.h"
#include "game/Scenes/PlayerProfileViews.h"
#include "game/Scenes/SceneNames.h"
#include "game/Scopes/Bootstrap.h"
#include "game/Scopes/BootstrapScope.h"
#include "game/Scopes/ChildScopes.h"
#include "game/Scopes/SceneLoader.h"
#include "game/Score/LevelEndTicketDataManager.h"
#include "game/Sessions/SessionSystem.h"
#include "game/SharedTypes/CostData.h"
#include "game/Shop/UI/ShopScene.h"
#include "game/Theme/Theme.h"
#include "game/UI/EndGameGameStateUI.h"
#include "game/UI/MainMenuGameStateUI.h"
#include "game/UI/UiScenePanels.h"
#include "game/Wallet/UI/WalletLabel.h"
#include "game/Wallet/Wallet.h"
#include "game/Wallet/WalletManager.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"

#include <memory>
#include "engine/ui/UiBuilder.h"

namespace game {
namespace {

using engine::ui::Layout;

// The wallet stands in the first scene: start-up grants the daily reward before any game scene.
void BuildWallet(engine::Scene& scene, const GameContent& content) {
    engine::GameObject& object = scene.CreateObject("Wallet");
    auto& wallet = object.AddComponent<Wallet>();
    // The manager gets a handle to the wallet beside it and a cost entry that sets just the
    // currency, leaving the other fields at their defaults. The currency is a raw pointer, so the
    // content must keep the ticket asset alive.
    object.AddComponent<WalletManager>(engine::Handle<Wallet>(&wallet),
                                       std::vector<CostData>{{.Currency = content.tickets.get()}});
}

void BuildFirstScene(engine::SceneContext& context, engine::di::Scope& engineScope, const DataAssetList& dataAssets,
                     const GameContent& content) {
    engine::Scene& scene = context.scene;

    // Sort order 100 is far above the in-game lane labels' 5, which keeps the loading screen in
    // front of them.
    engine::Canvas& canvas = engine::ui::MakeCanvas(scene, "LoadingCanvas", 100);
    engine::Image& loadingScreen = engine::ui::MakeImage(canvas, "LoadingScreen", Layout::Fill(), theme::BACKGROUND);
    engine::ui::MakeText(loadingScreen, "Title", Layout::Centered({900, 200}, {0, 200}), "BALL ROLL",
                         engine::ui::TextStyle().WithSize(theme::TEXT_TITLE));
    engine::Slider& progressBar = engine::ui::MakeSlider(
        loadingScreen, "ProgressBar", Layout::Centered({800, 48}, {0, -200}), theme::PANEL_RAISED, theme::ACCENT);
    // Switched off once its children are built, so the title and the progress bar disappear with
    // it. Bootstrap receives handles to the screen and the bar further down.
    loadingScreen.GetGameObject().SetActive(false);

    // Created here but configured at the end of this function, once the other components of the
    // scene exist.
    scene.CreateObject("BootstrapScope").AddComponent<BootstrapScope>(dataAssets);
    scene.CreateObject("SceneLoader").AddComponent<SceneLoader>();
    engine::GameObject& league = scene.CreateObject("LeagueSystem");
    auto& rankData = league.AddComponent<RankDataManager>();
    auto& leagueTypes = league.AddComponent<RankDataLeagueTypeMapper>(content.league.leagueTypeMap);
    // RankSystem works through the two components added just before it, so they have to come
    // first.
    league.AddComponent<RankSystem>(engine::Handle<RankDataManager>(&rankData),
                                    engine::Handle<RankDataLeagueTypeMapper>(&leagueTypes));
    engine::GameObject& liveServices = scene.CreateObject("LiveServices");
    liveServices.AddComponent<UserPropertiesManager>();
    liveServices.AddComponent<AnalyticsManager>();
    liveServices.AddComponent<IngameAnalyticEvents>();
    liveServices.AddComponent<SessionSystem>();
    liveServices.AddComponent<FpsTracker>();
    liveServices.AddComponent<ATTChecker>();
    BuildWallet(scene, content);
    BuildConnectionNotice(scene);
    BuildRewardedAdOverlay(scene);
    scene.CreateObject("Bootstrap")
        .AddComponent<Bootstrap>(engine::Handle<engine::GameObject>(&loadingScreen.GetGameObject()),
                                 engine::Handle<engine::Slider>(&progressBar));

    // Makes the engine's services resolvable from this scene's scope, and through it from the
    // scopes of the other scenes.
    context.parentScope = &engineScope;
    // The component found is the one added above, so the result is not null here. Configure runs
    // last so that the scene it is given is complete.
    scene.FindComponent<BootstrapScope>()->Configure(context.scope, scene);
}

// The match's panels with the league's views and the level end's steps, the ticket balance at the
// top right of the main menu (the level end's stands with its steps), the player's profile at its
// top left; the shop button, the free tickets, the alternate board's panel, the achievements and
// the tutorial, which holds the main menu's group back until the first match is played.
void BuildUi(engine::Scene& scene, const GameContent& content) {
    const UiScenePanels panels = BuildUiScene(scene);
    // The ranking panel is kept because the level end's steps on the next line need it.
    const RankingPanel ranking = BuildLeagueViews(scene, panels, content.league);
    BuildLevelEndScreens(scene, panels, ranking, *content.tickets);
    // The anchor is the top right corner, so both offsets are negative to move inwards: 40 to the
    // left and 60 down.
    const engine::ui::Layout walletPlace = engine::ui::Layout::At(engine::ui::TOP_RIGHT, {-40, -60}, WALLET_LABEL_SIZE);
    MakeWalletLabel(panels.mainMenu, walletPlace);
    BuildPlayerProfile(scene, panels.mainMenu, *content.league.flags);
    BuildShopEntrance(scene, panels.mainMenu.GetGameObject());
    // The tutorial returns the menu group, which is the parent of the free tickets, the alternate
    // board's panel and the achievements. It must therefore be built before these three.
    engine::GameObject& menuGroup = BuildTutorial(scene, panels);
    BuildFreeTicketReward(scene, menuGroup, content);
    BuildAlternateBoardPanel(panels, menuGroup, content);
    BuildAchievements(scene, menuGroup, *content.league.leagues);
}

// A game scene: its scope component, its content, then its scope under the root scope.
template <class ScopeComponent, void (*BuildContent)(engine::Scene&, const GameContent&)>
void BuildGameScene(engine::SceneContext& context, const GameContent& content) {
    engine::Scene& scene = context.scene;
    // ScopeComponent and BuildContent are compile-time arguments, so a new scene of this kind
    // needs only a scope type and a content function. A scene whose scope must be told about its
    // components gets its own builder, as the in-game and shop scenes do.
    auto& scope = scene.CreateObject("Scope").AddComponent<ScopeComponent>();
    BuildContent(scene, content);
    // The result of FindScene is used without a check: loading the first scene beforehand is a
    // precondition of this builder.
    context.parentScope = context.world.FindScene(FIRST_SCENE)->GetScope();
    scope.Configure(context.scope, scene);
}

// The in-game scene registers the match's components it has just built.
void BuildIngame(engine::SceneContext& context, const GameContent& content) {
    engine::Scene& scene = context.scene;
    auto& scope = scene.CreateObject("Scope").AddComponent<GameScope>();
    const IngameSceneComponents components = BuildIngameScene(scene, content);
    context.parentScope = context.world.FindScene(FIRST_SCENE)->GetScope();
    // The components are handed over before Configure, which is when the scope makes its
    // registrations.
    scope.SetSceneComponents(components);
    scope.Configure(context.scope, scene);
}

// The shop scene registers its controller; its cells follow the catalogue of the root scope.
void BuildShop(engine::SceneContext& context) {
    engine::Scene& scene = context.scene;
    auto& scope = scene.CreateObject("Scope").AddComponent<ShopScope>();
    // Here the parent is set before the content is built, unlike in the other scenes: the shop's
    // views need the catalogue, and it is resolved straight from the parent scope while this
    // scene's own scope is not yet configured.
    context.parentScope = context.world.FindScene(FIRST_SCENE)->GetScope();
    const auto& catalogue = context.parentScope->Resolve<InventoryItemsContainerSO>();
    // The scope keeps a pointer to the controller BuildShopScene returns and must have it before
    // Configure.
    scope.SetShopUIManager(&BuildShopScene(scene, catalogue));
    scope.Configure(context.scope, scene);
}

}  // namespace

// Returns the ranking panel because the level end's steps are built on it; the showroom and the
// flag container need no further wiring by the caller. The flag container receives the same flag
// list the league content holds.
RankingPanel BuildLeagueViews(engine::Scene& scene, const UiScenePanels& panels, const LeagueContent& league) {
    BuildLeagueShowroom(panels.mainMenuLeagueArea);
    const RankingPanel ranking = BuildRankingPanel(scene, panels.levelEndLeagueArea, panels.levelEndBanner,
                                                   engine::Handle<LevelEndTicketDataManager>(&panels.ticketData),
                                                   league);
    scene.CreateObject("Flags").AddComponent<RankFlagContainer>(league.flags->flags);
    return ranking;
}

// Drops the ranking panel that BuildLeagueViews returns, since no level end steps are built here
// to use it.
UiScenePanels BuildUiSceneWithLeague(engine::Scene& scene, const LeagueContent& league) {
    UiScenePanels panels = BuildUiScene(scene);
    BuildLeagueViews(scene, panels, league);
    return panels;
}

void RegisterGameScenes(engine::SceneManager& sceneManager, engine::di::Scope& engineScope,
                        const DataAssetList& dataAssets, const GameContent& content) {
    // The builder runs when the scene is loaded, not now. It captures references, so it sees the
    // data assets and the content as they are at that moment.
    sceneManager.Register({FIRST_SCENE, [&engineScope, &dataAssets, &content](engine::SceneContext& context) {
                               BuildFirstScene(context, engineScope, dataAssets, content);
                           }});
    // The names come from SceneLoader's constants, so the registration and the loader cannot drift
    // apart in spelling.
    sceneManager.Register(
        {SceneLoader::UI_SCENE,
         [&content](engine::SceneContext& context) { BuildGameScene<UIScope, &BuildUi>(context, content); }, 3});
    sceneManager.Register(
        {SceneLoader::GAME_SCENE, [&content](engine::SceneContext& context) { BuildIngame(context, content); }, 4});
    // BuildShop is registered directly, without a lambda, because it takes nothing but the
    // context: its data comes from the root scope.
    sceneManager.Register({SceneLoader::SHOP_SCENE, &BuildShop, 4});
}

}  // namespace game
