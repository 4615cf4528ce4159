#pragma once

#include "tests/game/Board/FakeSaveSystem.h"
#include "tests/game/Inventory/TestCatalogue.h"
#include "tests/game/Monetization/FakeMonetizationService.h"
#include "tests/support/TestWorld.h"

#include "game/Event/EventAggregator.h"
#include "game/Event/InGame/AdEvents.h"
#include "game/Event/InGame/CurrencyEvents.h"
#include "game/Event/Inventory/InventoryEvents.h"
#include "game/Event/Inventory/ShopEvents.h"
#include "game/Inventory/InventoryItemSO.h"
#include "game/Inventory/InventoryService.h"
#include "game/Migration/MigrationHandler.h"
#include "game/Monetization/IMonetizationService.h"
#include "game/Query/QueryService.h"
#include "game/Shop/UI/ShopItemUI.h"
#include "game/Shop/UI/ShopScene.h"
#include "game/Shop/UI/ShopUIManager.h"
#include "game/Wallet/Wallet.h"
#include "game/Wallet/WalletManager.h"
#include "game/Wallet/WalletSaveData.h"
#include "tests/game/Migration/NoMigrationSteps.h"

#include "engine/di/Container.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace game::test {

// The shop scene as the game builds it, from a small catalogue, on the real buses, the real
// inventory and the real wallet (in-memory saves that finish at once), with a front the test
// drives. The catalogue: balls Ball_Red (default), Ball_Blue (500), Ball_Green (100), Ball_Gold
// (2 advertisements); characters Char_Rookie (default), Char_Ninja (200).
class ShopFixture : public ::testing::Test {
protected:
    ShopFixture() {
        catalogue.Ball("Ball_Red", true, 0).Ball("Ball_Blue", false, 500).Ball("Ball_Green", false, 100);
        catalogue.AdBall("Ball_Gold", 2);
        catalogue.Character("Char_Rookie", true, 0).Character("Char_Ninja", false, 200);
        frame.world.AddSystem(std::make_unique<engine::UiSystem>());
        migration.Construct(settings, noMigrationSteps);
        inventory.Construct(saves, events, queries, catalogue.items, migration, frame.scheduler);
    }

    // Starts the wallet with `tickets` and the inventory from the saved record (the defaults at a
    // first start), then builds the shop from `shopCatalogue` (the inventory's by default) and
    // runs its start.
    void Start(int32_t tickets, const InventoryItemsContainerSO* shopCatalogue = nullptr) {
        WalletSaveData wallet;
        wallet.Currencies["1"] = tickets;
        saves.WriteFile(wallet);
        engine::Scene& first = frame.world.CreateScene("Bootstrap");
        engine::GameObject& walletObject = first.CreateObject("Wallet");
        auto& walletComponent = walletObject.AddComponent<Wallet>();
        walletObject.AddComponent<WalletManager>(engine::Handle<Wallet>(&walletComponent),
                                                 std::vector<CostData>{{.Currency = &catalogue.ticket}});
        engine::di::ScopeBuilder builder("Test");
        builder.RegisterInstance(events).As<IEventAggregator>();
        builder.RegisterInstance(queries).As<IQueryService>();
        builder.RegisterInstance(saves).As<ISaveSystem>();
        builder.RegisterInstance(migration);
        builder.RegisterInstance(frame.scheduler);
        builder.RegisterInstance(front).As<IMonetizationService>();
        builder.RegisterInstance(random);
        scope = builder.Build();
        frame.world.ActivateScene(first, &scope->GetResolver());
        _initialization = inventory.InitializeAsync();
        for (int i = 0; i < 20 && !inventory.IsInitialized(); ++i) Step();
        ASSERT_TRUE(inventory.IsInitialized());

        manager = &BuildShopScene(shopScene, shopCatalogue ? *shopCatalogue : catalogue.items);
        frame.world.ActivateScene(shopScene, &scope->GetResolver());
        Step();
        log.Clear();
    }

    void Step(double dt = 0.1) { frame.StepFrame(dt); }
    void Open() {
        events.Publish<ShopOpenEvent>({.IsOpen = true});
        Step();
    }

    // The cell showing the item; fails the test without one.
    ShopItemUI& Cell(const std::string& id) {
        for (ShopItemUI* cell : shopScene.FindComponents<ShopItemUI>())
            if (cell->ItemData() && cell->ItemData()->ItemId() == id) return *cell;
        throw std::runtime_error("no cell shows " + id);
    }
    // A click on the cell's button, as the pointer's would be.
    void Click(ShopItemUI& cell) { cell.ItemButton()->OnPointerClick({}); }
    // A press and release at the centre of the named widget, through the user interface.
    void Tap(const std::string& name) {
        engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        const glm::vec2 at = object->GetComponent<engine::RectTransform>()->ScreenRect().Center();
        auto* ui = frame.world.GetSystem<engine::UiSystem>();
        ui->ProcessPointer(engine::PointerSample{at, true, true, false});
        ui->ProcessPointer(engine::PointerSample{at, false, false, true});
        Step();
    }
    engine::GameObject* Find(const std::string& name) {
        for (engine::RectTransform* rect : shopScene.FindComponents<engine::RectTransform>())
            if (rect->GetGameObject().Name() == name) return &rect->GetGameObject();
        return nullptr;
    }

    // The advertisement the front accepted plays out: optionally its reward, then its close.
    void Watch(bool rewarded = true) {
        if (rewarded) events.Publish<RewardedAdReceivedRewardEvent>({});
        events.Publish<RewardedAdHiddenEvent>({});
        Step();
    }

    int32_t Balance() {
        return queries.Query<GetCurrencyAmountResponse>(GetCurrencyAmountRequest{.CurrencyId = "1"}).Amount;
    }
    bool Owns(const std::string& id) {
        return queries.Query<Inventory::Queries::HasItemResponse>(Inventory::Queries::HasItemRequest{.ItemId = id})
            .HasItem;
    }
    std::string Equipped(ItemType type) {
        const auto answer = queries.Query<Inventory::Queries::GetEquippedItemResponse>(
            Inventory::Queries::GetEquippedItemRequest{.ItemType = type});
        return answer.Item ? answer.Item->ItemId() : "none";
    }

    engine::LogCapture log;
    testing::TestCatalogue catalogue;
    EventAggregator events;
    QueryService queries;
    testing::FakeSaveSystem saves;
    engine::Settings settings;
    testing::NoMigrationSteps noMigrationSteps;
    MigrationHandler migration;
    InventoryService inventory;
    FakeFront front;
    engine::Random random{11};
    std::unique_ptr<engine::di::Scope> scope;  // outlives the scenes it injected
    engine::test::TestWorld frame;
    engine::Scene& shopScene = frame.world.CreateScene("ShopScene");
    ShopUIManager* manager = nullptr;

private:
    engine::Task<void> _initialization;
};

}  // namespace game::test

namespace engine {
inline void PrintTo(const LogLine& line, std::ostream* out) {
    *out << static_cast<int>(line.level) << " " << line.message;
}
}  // namespace engine
