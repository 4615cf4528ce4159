/*
 * Sets up a small scene in which a wallet can load, change and save without real files.
 * StartWallet creates the wallet and its manager, lets the test add objects, registers the
 * services and activates the scene; calls to Frame then move the scene and its tweens. The
 * subscription is made in the constructor, before a wallet exists, so `changes` also holds what is
 * announced during loading. The operators at the end let GoogleTest compare and print those
 * records.
 */
#pragma once

#include "game/Event/EventAggregator.h"
#include "game/Event/InGame/CurrencyEvents.h"
#include "game/Migration/MigrationHandler.h"
#include "game/Query/QueryService.h"
#include "game/Wallet/Wallet.h"
#include "game/Wallet/WalletManager.h"
#include "game/Wallet/WalletSaveData.h"
#include "tests/game/Board/FakeSaveSystem.h"
#include "tests/game/Migration/NoMigrationSteps.h"
#include "tests/support/TestWorld.h"

#include "engine/di/Container.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::test {

// A first scene with the wallet and its manager on in-memory saves, the ticket currency known,
// and every CurrencyChangedEvent recorded.
class WalletFixture : public ::testing::Test {
protected:
    WalletFixture() {
        migration.Construct(migrationSettings, noMigrationSteps);  // the scope initialises it
        _changed = events.Subscribe<CurrencyChangedEvent>(
            engine::Delegate<void(const CurrencyChangedArgs&)>::Bind(_record));
    }

    // Builds the wallet; the scene goes live with the given extra objects already built.
    void StartWallet(const std::function<void(engine::Scene&)>& addObjects = {}) {
        engine::GameObject& object = scene.CreateObject("Wallet");
        wallet = &object.AddComponent<Wallet>();
        // Tickets are the only currency the manager knows; an id outside this list counts as
        // unknown unless the save file holds it.
        manager = &object.AddComponent<WalletManager>(engine::Handle<Wallet>(wallet),
                                                      std::vector<CostData>{{.Currency = &tickets}});
        // Extra objects must exist before the activation below, which brings the whole scene to
        // life at once. An empty function is skipped.
        if (addObjects) addObjects(scene);
        engine::di::ScopeBuilder scope("Test");
        scope.RegisterInstance(events).As<IEventAggregator>();
        scope.RegisterInstance(queries).As<IQueryService>();
        scope.RegisterInstance(saves).As<ISaveSystem>();
        scope.RegisterInstance(migration);
        scope.RegisterInstance(test.scheduler);
        test.world.ActivateScene(scene, scope.Build());
    }

    // One frame of 1/10 s, tweens included.
    void Frame(double dt = 0.1) {
        test.StepFrame(dt);
        // Comes after StepFrame, which advances the clock; the other way round, tweens would move
        // by the previous frame's delta.
        tweens.Tick(test.time.DeltaTime(), test.time.UnscaledDeltaTime());
    }

    CostData Tickets(int32_t amount) { return {.Currency = &tickets, .Cost = amount}; }
    int32_t Balance() { return wallet->GetCurrencyAmount("1"); }
    // Needs a saved record with an entry for tickets: `at` throws if the id is absent.
    int32_t SavedBalance() { return saves.ReadFile<WalletSaveData>()->Currencies.at("1"); }

    // Declared first, because the tween runner and the scene below are initialised from it.
    engine::test::TestWorld test;
    engine::TweenRunner& tweens = test.world.AddSystem(std::make_unique<engine::TweenRunner>());
    engine::Scene& scene = test.world.CreateScene("Bootstrap");
    EventAggregator events;
    QueryService queries;
    testing::FakeSaveSystem saves;
    engine::Settings migrationSettings;
    testing::NoMigrationSteps noMigrationSteps;
    MigrationHandler migration;
    // Id, name and default amount: a wallet without a saved ticket entry starts at 100.
    CurrencyDataSO tickets{"1", "Ticket", 100};
    Wallet* wallet = nullptr;
    WalletManager* manager = nullptr;
    std::vector<CurrencyChangedArgs> changes;
    engine::LogCapture log;

private:
    // Declared before _changed and so destroyed after it: the callable is still there when the
    // subscription ends.
    std::function<void(const CurrencyChangedArgs&)> _record = [this](const CurrencyChangedArgs& args) {
        changes.push_back(args);
    };
    engine::Subscription _changed;
};

}  // namespace game::test

namespace game {

// Stands in the namespace of the compared type, where argument-dependent lookup finds it from
// inside std::vector's comparison.
inline bool operator==(const CurrencyChangedArgs& a, const CurrencyChangedArgs& b) {
    return a.CurrencyId == b.CurrencyId && a.NewAmount == b.NewAmount && a.ChangeAmount == b.ChangeAmount;
}

// GoogleTest calls this by name to print readable values when a check fails.
inline void PrintTo(const CurrencyChangedArgs& args, std::ostream* out) {
    *out << "{" << args.CurrencyId << ", " << args.NewAmount << ", " << args.ChangeAmount << "}";
}

}  // namespace game
