#pragma once

#include "tests/game/Analytics/AnalyticsFakes.h"
#include "tests/game/Board/FakeSaveSystem.h"
#include "tests/game/Core/ManualUtcClock.h"
#include "tests/game/Services/GateFixture.h"

#include "game/Analytics/AnalyticsManager.h"
#include "game/Analytics/IngameAnalyticEvents.h"
#include "game/Analytics/UserPropertiesManager.h"
#include "game/Data/LevelProgressionData.h"
#include "game/Event/EventAggregator.h"
#include "game/FSM/GameFlow.h"
#include "game/Inventory/InventoryItemSO.h"
#include "game/Inventory/InventoryItemsContainerSO.h"
#include "game/Inventory/InventoryService.h"
#include "game/Migration/MigrationHandler.h"
#include "game/Query/InGame/BoardQueries.h"
#include "game/Query/InGame/CurrencyQueries.h"
#include "game/Query/InGame/LeagueQueries.h"
#include "game/Query/InGame/RewardQueries.h"
#include "game/Query/InGame/ScoreQueries.h"
#include "game/Query/Inventory/InventoryQueries.h"
#include "game/Query/QueryService.h"
#include "game/Services/RandomUtility.h"
#include "game/Sessions/SessionSystem.h"
#include "tests/game/Migration/NoMigrationSteps.h"

#include "engine/di/Container.h"
#include "engine/platform/PlatformInfo.h"
#include "engine/runtime/ApplicationLifecycle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game::test {

// Answers every query that analytics and the session tracker ask, with values the test sets.
struct GameStub {
    LevelProgressionData progression;  // the live record, as the board manager shares it
    GetCurrentLeagueResponse league{.CurrentLeagueIndex = 1, .CurrentLeagueName = "Silver"};
    int32_t order = 3;
    int32_t score = 42;
    InventoryItemSO pirate{{.name = "skin_pirate", .displayName = "Pirate", .itemType = ItemType::CharacterSkin}};
    InventoryItemSO robot{{.name = "skin_robot", .displayName = "Robot", .itemType = ItemType::CharacterSkin}};
    InventoryItemSO fire{{.name = "ball_fire", .displayName = "Fire", .itemType = ItemType::BallSkin}};
    const InventoryItemSO* equippedSkin = &pirate;
    const InventoryItemSO* equippedBall = &fire;
    std::vector<const InventoryItemSO*> ownedSkins{&pirate, &robot};
    std::vector<const InventoryItemSO*> ownedBalls{&fire};
    std::map<std::string, std::string> currencyNames{{"1", "Ticket"}, {"2", "Gem"}};
    GetAchievementsResponse achievements{.StrikeThrown = 7, .PerfectScore = 1};

    LevelProgressionData* Progression(const Get&) { return &progression; }
    GetCurrentLeagueResponse League(const GetCurrentLeagueRequest&) { return league; }
    GetCurrentOrderResponse Order(const GetCurrentOrderRequest&) { return {order}; }
    GetTotalScoreResponse Score(const GetPlayerScoreRequest&) { return {score}; }
    GetCurrencyNameResponse CurrencyName(const GetCurrencyNameRequest& request) {
        auto found = currencyNames.find(request.CurrencyId);
        return {found == currencyNames.end() ? std::string() : found->second};
    }
    GetAchievementsResponse Achievements(const GetAchievementsRequest&) { return achievements; }
    Inventory::Queries::GetEquippedItemResponse Equipped(const Inventory::Queries::GetEquippedItemRequest& request) {
        const InventoryItemSO* item = request.ItemType == ItemType::CharacterSkin ? equippedSkin : equippedBall;
        return {item, item != nullptr};
    }
    Inventory::Queries::GetOwnedItemsResponse Owned(const Inventory::Queries::GetOwnedItemsRequest& request) {
        return {request.FilterType == ItemType::CharacterSkin ? ownedSkins : ownedBalls};
    }

    void Register(QueryService& queries) {
        queries.RegisterHandlerRef<&GameStub::Progression>(*this);
        queries.RegisterHandler<&GameStub::League>(*this);
        queries.RegisterHandler<&GameStub::Order>(*this);
        queries.RegisterHandler<&GameStub::Score>(*this);
        queries.RegisterHandler<&GameStub::CurrencyName>(*this);
        queries.RegisterHandler<&GameStub::Achievements>(*this);
        queries.RegisterHandler<&GameStub::Equipped>(*this);
        queries.RegisterHandler<&GameStub::Owned>(*this);
    }
};

// The first scene's live services over fake back-ends, a fake save system, the real buses and
// a real scope; the frame is stepped by hand. Launch builds the scene; the cloud services
// answer at once unless the test says otherwise before.
class LiveServicesFixture : public GateFixture {
protected:
    LiveServicesFixture() {
        game.Register(queries);
        migration.Construct(settings, noMigrationSteps);
        inventory.Construct(saves, events, queries, catalogue, migration, scheduler);
        platform.SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        cloud.answerAtOnce = DependencyStatus::Available;
    }

    ~LiveServicesFixture() override {
        // The scene's components go before the buses and services they hold on to.
        for (size_t i = 0; _scene && i < _scene->RootCount(); ++i) world.Destroy(_scene->Root(i));
        world.FlushDestroyed();
    }

    // Builds and activates the first scene, then runs one frame; the inventory is ready unless
    // the test holds it back.
    void Launch(bool inventoryReady = true) {
        _scene = &world.CreateScene("Bootstrap");
        engine::GameObject& object = _scene->CreateObject("LiveServices");
        userProperties = &object.AddComponent<UserPropertiesManager>();
        analytics = &object.AddComponent<AnalyticsManager>();
        ingame = &object.AddComponent<IngameAnalyticEvents>();
        sessions = &object.AddComponent<SessionSystem>();
        AddComponents(*_scene);
        engine::di::ScopeBuilder builder("Bootstrap");
        builder.RegisterInstance(events).As<IEventAggregator>();
        builder.RegisterInstance(queries).As<IQueryService>();
        builder.RegisterInstance(saves).As<ISaveSystem>();
        builder.RegisterInstance(flow);
        builder.RegisterInstance(migration);
        builder.RegisterInstance(inventory);
        builder.RegisterInstance(Gate());
        builder.RegisterInstance(primary).As<IPrimaryAnalyticsClient>();
        builder.RegisterInstance(secondary).As<ISecondaryAnalyticsClient>();
        builder.RegisterInstance(settings);
        builder.RegisterInstance(ids);
        builder.RegisterInstance(platform);
        builder.RegisterInstance(lifecycle);
        builder.RegisterInstance(clock).As<IUtcClock>();
        builder.RegisterInstance(time);
        builder.RegisterInstance(scheduler);
        builder.RegisterInstance(*userProperties);
        builder.RegisterInstance(*analytics);
        builder.RegisterInstance(*ingame);
        builder.RegisterInstance(*sessions);
        world.ActivateScene(*_scene, builder.Build());
        if (inventoryReady) ReadyInventory();
        Step();
    }

    // More components in the first scene, before it is activated.
    virtual void AddComponents(engine::Scene&) {}

    // The inventory's readiness is real; its answers stay the stub's, registered again after it.
    void ReadyInventory() {
        _inventoryReady = inventory.InitializeAsync();
        game.Register(queries);
        SettleInventory();
    }

    // Lets the clock run through the inventory's settle delay with no frame of the scene, so that
    // nothing counts the wait; nothing happens while a migration runs.
    void SettleInventory() {
        if (migration.isMigrating || inventory.IsInitialized()) return;
        time.Advance(InventoryService::SETTLE_DELAY_SECONDS);
        scheduler.Tick();
    }

    void Step(double seconds = 1.0 / 60.0) {
        time.Advance(seconds);
        world.UpdateComponents();
        scheduler.Tick();
        world.FlushDestroyed();
    }

    // The warnings of the two back-ends' conversions, in order.
    std::vector<std::string> DropWarnings() const {
        std::vector<std::string> drops;
        for (const std::string& line : log.Messages(engine::LogLevel::Warning))
            if (line.starts_with("PrimaryAnalytics:") || line.starts_with("SecondaryAnalytics:")) drops.push_back(line);
        return drops;
    }

    // The text each user property was last set to on the first back-end.
    std::string PrimaryProperty(const std::string& key) const {
        for (auto it = primary.properties.rbegin(); it != primary.properties.rend(); ++it)
            if (it->first == key) return it->second;
        return "<not sent>";
    }

    engine::World world{time, scheduler};
    EventAggregator events;
    QueryService queries;
    testing::FakeSaveSystem saves;
    GameFlow flow;
    testing::NoMigrationSteps noMigrationSteps;
    MigrationHandler migration;
    InventoryItemsContainerSO catalogue;  // empty: the stub answers the inventory's queries
    InventoryService inventory;
    FakePrimaryAnalyticsClient primary;
    FakeSecondaryAnalyticsClient secondary;
    RandomUtility ids{7};
    engine::PlatformInfo platform;
    engine::ApplicationLifecycle lifecycle;
    ManualUtcClock clock;
    GameStub game;

    UserPropertiesManager* userProperties = nullptr;
    AnalyticsManager* analytics = nullptr;
    IngameAnalyticEvents* ingame = nullptr;
    SessionSystem* sessions = nullptr;

private:
    engine::Scene* _scene = nullptr;
    engine::Task<void> _inventoryReady;
};

}  // namespace game::test
