/*
 * Fills the dependency scopes of three scenes with the objects that each scene contributes. The
 * game and shop scopes register pointers handed to them through a setter, which has to run before
 * Configure, while the UI scope searches its scene during Configure. A missing component is
 * skipped before its pointer is dereferenced, so a scene can lack one and its scope still gets
 * configured.
 */
#include "game/Scopes/ChildScopes.h"

#include "game/AI/AIInitializer.h"
#include "game/Board/BoardManager.h"
#include "game/Board/ForceReferenceManager.h"
#include "game/IngameUtils/BallInitializer.h"
#include "game/IngameUtils/PlayerInitializer.h"
#include "game/Inventory/InventoryItemsContainerSO.h"
#include "game/LeagueSystem/UI/RankUIManager.h"
#include "game/MatchContracts/IScoreManager.h"
#include "game/Score/LevelEndTicketDataContainerSO.h"
#include "game/Shop/UI/ShopUIManager.h"
#include "game/UI/LevelEndCommands/CommandExecutionerStateMapper.h"
#include "game/UI/ScoreUIManager.h"

#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateFactory.h"

namespace game {
void GameScope::Configure(engine::di::ScopeBuilder& builder, engine::Scene& scene) {
    // The pointer's static type is the interface, so the concrete referee type plays no part here.
    if (_components.scoreManager) builder.RegisterInstance(*_components.scoreManager);
    if (_components.boardManager) builder.RegisterInstance(*_components.boardManager).AsSelf();
    if (_components.playerInitializer) builder.RegisterInstance(*_components.playerInitializer).AsSelf();
    if (_components.aiInitializer) builder.RegisterInstance(*_components.aiInitializer).AsSelf();
    if (_components.ballInitializer) builder.RegisterInstance(*_components.ballInitializer).AsSelf();
    if (_components.forceReferenceManager) builder.RegisterInstance(*_components.forceReferenceManager).AsSelf();
    if (_components.inventoryItems) builder.RegisterInstance(*_components.inventoryItems).AsSelf();
    // The factory keeps a reference to the scene, so the scene has to outlive every later resolve
    // of the template factory.
    builder
        .RegisterFactory<engine::TemplateFactory>([&scene](engine::di::Resolver& resolver) {
            return std::make_unique<engine::TemplateFactory>(resolver, scene);
        })
        .AsSelf();
}

void UIScope::Configure(engine::di::ScopeBuilder& builder, engine::Scene& scene) {
    // Registered by type rather than taken from the scene, so the ticket table is present even
    // when the three lookups below find nothing.
    builder.Register<LevelEndTicketDataContainerSO>().AsSelf();
    if (auto* scoreBoard = scene.FindComponent<ScoreUIManager>()) builder.RegisterInstance(*scoreBoard).AsSelf();
    if (auto* rankingPanel = scene.FindComponent<RankUIManager>()) builder.RegisterInstance(*rankingPanel).AsSelf();
    if (auto* mapper = scene.FindComponent<CommandExecutionerStateMapper>()) builder.RegisterInstance(*mapper).AsSelf();
}

void ShopScope::Configure(engine::di::ScopeBuilder& builder, engine::Scene&) {
    if (_shopUIManager) builder.RegisterInstance(*_shopUIManager).AsSelf();
}

}  // namespace game
