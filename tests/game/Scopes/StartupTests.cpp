/*
 * Runs the game's start-up in a real world with hand-driven frames and checks the order and timing
 * of its steps. The fakes and probes write to one shared journal, so the sequence of its entries
 * is the sequence of events across services, scenes and state changes. The fixture registers a
 * Boot scene holding the loader, the wallet and the bootstrap, plus three child scenes that take a
 * fixed number of frames to load. Each test sets the migration flag, the saves and the services,
 * loads Boot, and then steps frames until a condition holds.
 */
#include "game/Event/EventAggregator.h"
#include "game/Event/InGame/CurrencyEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/FreeTicketReward/DailyRewardService.h"
#include "game/Inventory/InventoryItemsContainerSO.h"
#include "game/Inventory/InventoryService.h"
#include "game/Migration/MigrationHandler.h"
#include "game/Monetization/IMonetizationService.h"
#include "game/Query/QueryService.h"
#include "game/RemoteConfig/IRemoteConfigService.h"
#include "game/Scopes/Bootstrap.h"
#include "game/Scopes/SceneLoader.h"
#include "game/Services/CloudServicesGate.h"
#include "game/Wallet/Wallet.h"
#include "game/Wallet/WalletManager.h"
#include "game/Wallet/WalletSaveData.h"
#include "tests/game/Board/FakeSaveSystem.h"
#include "tests/game/Migration/NoMigrationSteps.h"
#include "tests/game/Services/ServiceFakes.h"

#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace game {
namespace {

using Journal = std::vector<std::string>;

// A service whose initialisation lasts until the test completes it.
template <class Interface>
class HeldService : public Interface {
public:
    HeldService(Journal& journal, std::string name) : _journal(&journal), _name(std::move(name)) {}
    // Writes "begin" at once and "end" only after Complete, so the journal shows whether another
    // step started in between. Complete may also come first; then the wait is already over when
    // start-up gets here.
    engine::Task<void> InitializeAsync() override {
        _journal->push_back(_name + ".begin");
        co_await _done.GetTask();
        _journal->push_back(_name + ".end");
    }
    void Complete() { _done.SetResult(); }

private:
    Journal* _journal;
    std::string _name;
    engine::CompletionSource<void> _done;
};

// The advertising front's other operations, which start-up does not use.
class HeldMonetization final : public HeldService<IMonetizationService> {
public:
    using HeldService::HeldService;
    bool ShowRewardedAd(AdShowContext) override { return false; }
    bool ShowInterstitialAd(AdShowContext) override { return false; }
    void ShowBannerAd(AdShowContext) override {}
    void HideBannerAd(AdShowContext) override {}
};

// The remote configuration's other operations, which start-up does not use.
class HeldRemoteConfig final : public HeldService<IRemoteConfigService> {
public:
    using HeldService::HeldService;
    bool HasKey(const std::string&) const override { return false; }
    engine::Task<void> FetchAndActivateAsync() override { co_return; }
    RemoteConfigEntries GetAll() const override { return {}; }
    RemoteConfigData GetRemoteConfigData() override { return RemoteConfigData::GetDefaults(); }
    bool IsInitialized() const override { return false; }

protected:
    RemoteConfigValue ReadValue(const std::string&) const override { return {}; }
};

// Built before the gate that uses them.
struct GateClients {
    engine::Settings settings;
    test::FakeCloudServicesClient cloud;
    test::FakePushMessagingClient messaging;
    test::FakeRuntimePermissions permissions;
};

// The order of the bases matters. They are built from left to right, so the clients exist when
// they are passed to the CloudServicesGate constructor; as members they would be built after it.
class RecordingGate : private GateClients, public CloudServicesGate {
public:
    RecordingGate(Journal& journal, engine::SceneManager& scenes, engine::Scheduler& scheduler)
        : CloudServicesGate(scheduler, settings, cloud, messaging, permissions), _journal(&journal), _scenes(&scenes) {}
    engine::Task<bool> RequestNotificationPermissionAsync() override {
        // The entry itself records whether scene loads were under way at the moment of the
        // request, since a test looking at the journal later could no longer tell.
        _journal->push_back(_scenes->HasPendingLoads() ? "notification(while loading)" : "notification");
        co_return false;
    }

private:
    Journal* _journal;
    engine::SceneManager* _scenes;
};

// Records the grant and, when given an amount, credits it as the daily reward does.
class RecordingDailyReward : public DailyRewardService {
public:
    RecordingDailyReward(Journal& journal, engine::SceneManager& scenes, engine::Time& time, IEventAggregator& events)
        : _journal(&journal), _scenes(&scenes), _time(&time), _events(&events) {}
    // Writes its entry before publishing, so anything the grant sets off comes later in the
    // journal. A cost of zero or less is counted and recorded but publishes nothing.
    void CheckAndGiveDailyRewards() override {
        ++_checkCount;
        _journal->push_back(
            fmt::format("daily(frame {}, loads pending {})", _time->FrameCount(), _scenes->HasPendingLoads()));
        if (grant.Cost > 0) _events->Publish<CurrencyAddedEvent>({.Cost = grant});
    }

    int CheckCount() const { return _checkCount; }

    CostData grant;

private:
    int _checkCount = 0;
    Journal* _journal;
    engine::SceneManager* _scenes;
    engine::Time* _time;
    IEventAggregator* _events;
};

// Hangs a MainMenu entry callback at creation, as the user interface's state panels do.
class MenuPanelProbe : public engine::Component {
public:
    explicit MenuPanelProbe(Journal& journal) : _journal(&journal) {}
    void Construct(GameFlow& flow) { _flow = &flow; }
    // Uses the flow, so Construct must have run first. The callback has to be hung before the game
    // scene's Start enters MainMenu, or that entry would go unnoticed.
    void OnCreate() override {
        _flow->Fsm()
            .GetState(GameStateType::MainMenu)
            ->OnEnter.Add(engine::Delegate<void()>::Bind<&MenuPanelProbe::OnMenu>(*this));
    }
    void OnMenu() { _journal->push_back("ui.menu-entered"); }

private:
    Journal* _journal;
    GameFlow* _flow = nullptr;
};

// Enters MainMenu when its scene starts, as the in-game scene's game manager does.
class GameStartProbe : public engine::Component {
public:
    explicit GameStartProbe(Journal& journal) : _journal(&journal) {}
    void Construct(GameFlow& flow) { _flow = &flow; }
    // Writes "game.start" before changing state, because the enter callbacks run inside
    // ChangeState and their entries must follow it.
    void Start() override {
        _journal->push_back("game.start");
        _flow->Fsm().ChangeState(GameStateType::MainMenu);
    }

private:
    Journal* _journal;
    GameFlow* _flow = nullptr;
};

class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        inventory.Construct(saves, events, queries, catalogue, migration, scheduler);
        scenes.Register({"Boot", [this](engine::SceneContext& context) { BuildBoot(context); }});
        // Registers a scene that loads over the given number of frames, writes a journal entry
        // when it is built and receives one probe object.
        auto childScene = [this](const char* name, int frames, auto addProbe) {
            scenes.Register({name,
                             [this, name, addProbe](engine::SceneContext& context) {
                                 // Boot must already be loaded, as its scope becomes the parent.
                                 // Through it the probes receive the GameFlow that Boot registers.
                                 context.parentScope = context.world.FindScene("Boot")->GetScope();
                                 journal.push_back(fmt::format("{}.load(frame {})", name, time.FrameCount()));
                                 addProbe(context.scene.CreateObject("Probe"));
                             },
                             frames});
        };
        // The three loads take 2, 3 and 4 frames. The different lengths make them finish one by
        // one, and the expected values of the progress test are worked out from them.
        childScene(SceneLoader::UI_SCENE, 2,
                   [this](engine::GameObject& o) { o.AddComponent<MenuPanelProbe>(journal); });
        childScene(SceneLoader::GAME_SCENE, 3,
                   [this](engine::GameObject& o) { o.AddComponent<GameStartProbe>(journal); });
        childScene(SceneLoader::SHOP_SCENE, 4, [](engine::GameObject&) {});
    }

    // Builds the first scene by hand: its objects first, then the scope through which they find
    // the fixture's services and fakes. The pointers to the loading screen, progress bar and
    // wallet stay null until this has run.
    void BuildBoot(engine::SceneContext& context) {
        engine::Scene& scene = context.scene;
        loadingScreen = &scene.CreateObject("LoadingScreen");
        progressBar = &loadingScreen->AddComponent<engine::Slider>();
        // Starts hidden, so a test that finds it active knows that start-up has shown it.
        loadingScreen->SetActive(false);
        auto& loader = scene.CreateObject("SceneLoader").AddComponent<SceneLoader>();
        loader.OnProgressChanged.Add(engine::Delegate<void(float)>::Bind<&Startup::RecordProgress>(*this));
        engine::GameObject& walletObject = scene.CreateObject("Wallet");
        wallet = &walletObject.AddComponent<Wallet>();
        // Tickets are the only currency the manager is given, and they are also what the daily
        // grant pays out.
        auto& walletManager = walletObject.AddComponent<WalletManager>(engine::Handle<Wallet>(wallet),
                                                                       std::vector<CostData>{{.Currency = &tickets}});
        scene.CreateObject("Bootstrap")
            .AddComponent<Bootstrap>(engine::Handle<engine::GameObject>(loadingScreen),
                                     engine::Handle<engine::Slider>(progressBar));
        auto& scope = context.scope;
        scope.RegisterInstance(events).As<IEventAggregator>();
        scope.RegisterInstance(queries).As<IQueryService>();
        scope.RegisterInstance(saves).As<ISaveSystem>();
        migration.Construct(migrationSettings, noMigrationSteps);
        scope.RegisterInstance(migration);
        scope.RegisterInstance(walletManager);
        scope.RegisterInstance(scheduler);
        scope.RegisterInstance(scenes);
        scope.RegisterInstance(flow);
        scope.RegisterInstance(inventory);
        // The fakes are registered under their interfaces, so start-up finds them where it would
        // find the real services, while the tests keep direct access through the fixture's fields.
        scope.RegisterInstance(remoteConfig).As<IRemoteConfigService>();
        scope.RegisterInstance(monetization).As<IMonetizationService>();
        scope.RegisterInstance(dailyReward).As<DailyRewardService>();
        scope.RegisterInstance(gate).As<CloudServicesGate>();
        scope.RegisterInstance(loader);
    }

    void RecordProgress(float progress) { progressReports.push_back(progress); }

    // The loop's order for the parts start-up needs: time, loads, components, routines.
    void Frame() {
        // At 0.1 s a frame, the 500 ms waits checked below last five frames.
        time.Advance(0.1);
        scenes.Update();
        world.UpdateComponents();
        scheduler.Tick();
        world.FlushDestroyed();
    }

    // Tests the condition before each frame, so one that already holds runs no frame at all. The
    // default limit is 100 frames, or 10 s of game time. A failed assertion leaves only this
    // helper; the calling test carries on.
    void FramesUntil(const std::function<bool()>& condition, int limit = 100) {
        for (int i = 0; i < limit && !condition(); ++i) Frame();
        ASSERT_TRUE(condition());
    }

    // The order of these fields matters: they are built from top to bottom, and later ones take
    // references to earlier ones. The scheduler needs the time, the world needs both, and the
    // fakes need the journal, scenes and events.
    engine::Time time;
    engine::Scheduler scheduler{time};
    engine::World world{time, scheduler};
    engine::SceneManager scenes{world};
    Journal journal;
    EventAggregator events;
    QueryService queries;
    testing::FakeSaveSystem saves;
    // The "1" is the key under which the wallet test saves and reads the ticket amount.
    CurrencyDataSO tickets{"1", "Ticket", 100};
    Wallet* wallet = nullptr;
    GameFlow flow;
    engine::Settings migrationSettings;
    testing::NoMigrationSteps noMigrationSteps;
    MigrationHandler migration;
    InventoryItemsContainerSO catalogue;
    InventoryService inventory;
    HeldRemoteConfig remoteConfig{journal, "remote"};
    HeldMonetization monetization{journal, "ads"};
    RecordingDailyReward dailyReward{journal, scenes, time, events};
    RecordingGate gate{journal, scenes, scheduler};
    engine::GameObject* loadingScreen = nullptr;
    engine::Slider* progressBar = nullptr;
    std::vector<float> progressReports;
};

TEST_F(Startup, StepsRunStrictlyOneAfterAnotherThenScenesLoadWithTheNotificationRequest) {
    // Set before Boot loads, so that start-up meets a running migration from its first frame.
    migration.isMigrating = true;
    scenes.LoadScene("Boot");
    Frame();
    EXPECT_TRUE(loadingScreen->ActiveSelf());
    Frame();
    Frame();
    EXPECT_TRUE(journal.empty()) << "the inventory waits for the migration";

    migration.isMigrating = false;
    // The number of the first frame to run with the migration over. If the count is 3 here, this
    // is 4, and the remote configuration may begin in frame 9 at the earliest.
    const uint64_t gateOpenFrame = time.FrameCount() + 1;
    FramesUntil([&] { return !journal.empty(); });
    EXPECT_EQ(journal, (Journal{"remote.begin"}));
    EXPECT_TRUE(inventory.IsInitialized());
    EXPECT_GE(time.FrameCount(), gateOpenFrame + 5) << "the inventory settles for 500 ms of game time first";
    // Two frames with the service still held: start-up must neither finish it nor go on to the
    // advertisements meanwhile.
    Frame();
    Frame();
    remoteConfig.Complete();
    // No frame runs between Complete and this check, so the next step has to begin within the
    // Complete call itself.
    EXPECT_EQ(journal, (Journal{"remote.begin", "remote.end", "ads.begin"}));
    const uint64_t adsDoneFrame = time.FrameCount() + 2;  // the frame count when Complete is called
    Frame();
    Frame();
    monetization.Complete();
    // Drops the services' entries, so that the grant is expected at index 0 and the notification
    // at index 1.
    journal.clear();

    // 500 ms of game time at 0.1 s a frame, counted from the frames after the services.
    FramesUntil([&] { return dailyReward.CheckCount() > 0; });
    // Exactly two entries also means that no child scene has been built yet. It is an assertion
    // because the lines below index into the journal.
    ASSERT_EQ(journal.size(), 2u);
    // "Pending false" shows that the grant came before the scene loads were started, five frames
    // after the advertisements were done.
    EXPECT_EQ(journal[0], fmt::format("daily(frame {}, loads pending false)", adsDoneFrame + 5));
    EXPECT_EQ(journal[1], "notification(while loading)") << "requested right after the loads were started";
}

TEST_F(Startup, ProgressIsTheMeanOfTheThreeLoadsThenOneHidesTheScreenAndMainMenuComesFiveFramesLater) {
    scenes.LoadScene("Boot");
    // Both services are completed before start-up asks for them, so they hold nothing up and only
    // the loads are under test.
    remoteConfig.Complete();
    monetization.Complete();
    FramesUntil([&] { return !progressReports.empty(); });
    EXPECT_TRUE(loadingScreen->ActiveSelf());

    FramesUntil([&] { return !progressReports.empty() && progressReports.back() >= 1.0f; });
    // UI takes 2 frames, game 3, shop 4: each reports 0.9 x frames done / frames until it is in.
    const float ui1 = 0.45f, game1 = 0.3f, game2 = 0.6f, shop1 = 0.225f, shop2 = 0.45f, shop3 = 0.675f;
    // One value per report: 0 at the start, then 0.975 / 3 = 0.325, 2.05 / 3 = 0.683 and 2.675 / 3
    // = 0.892, and 1 when the shop is in. A finished scene counts as 1, not 0.9.
    std::vector<float> expected = {0.0f, (ui1 + game1 + shop1) / 3, (1.0f + game2 + shop2) / 3,
                                   (1.0f + 1.0f + shop3) / 3, 1.0f};
    ASSERT_EQ(progressReports.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(progressReports[i], expected[i]) << i;
    EXPECT_FALSE(loadingScreen->ActiveSelf());
    EXPECT_FLOAT_EQ(progressBar->Value(), 1.0f);

    // The game scene entered MainMenu when it started, with the UI scene's callback already hung.
    EXPECT_TRUE(flow.Fsm().IsInState(GameStateType::MainMenu));
    auto menu = std::find(journal.begin(), journal.end(), "ui.menu-entered");
    auto gameStart = std::find(journal.begin(), journal.end(), "game.start");
    ASSERT_NE(menu, journal.end());
    // If "game.start" were missing, its iterator would be the end of the journal, which is not
    // less than menu, so this check fails in that case too.
    EXPECT_LT(gameStart, menu);
    // Six frames are one more than the loader's five-frame delay, so its own request for MainMenu
    // falls within them.
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "ui.menu-entered"), 1)
        << "the loader's late request for the current state changes nothing";
}

// The daily grant comes before any game scene, so the wallet in the first scene must have loaded:
// start-up waits for it as it waits for the inventory, both after the migration.
TEST_F(Startup, TheDailyGrantReachesTheLoadedWallet) {
    inventory.Construct(saves, events, queries, catalogue, migration, scheduler);
    saves.WriteFile(WalletSaveData{.Currencies = {{"1", 40}}});
    // Holds back the saved data, so the wallet cannot finish loading even once the migration is
    // over.
    saves.HoldLoads();
    migration.isMigrating = true;
    dailyReward.grant = {.Currency = &tickets, .Cost = 25};
    remoteConfig.Complete();
    monetization.Complete();
    scenes.LoadScene("Boot");
    for (int i = 0; i < 10; ++i) Frame();
    migration.isMigrating = false;
    // 2 s of game time is far more than the two 500 ms waits of start-up, so a missing grant here
    // is due to the held loads and not to a timer.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(dailyReward.CheckCount(), 0) << "the wallet is still loading";

    saves.ReleaseLoads();
    FramesUntil([&] { return dailyReward.CheckCount() > 0; });
    // 40 from the save plus 25 granted. The sum comes out only if the grant is added to the loaded
    // amount, and the next line checks that it was saved as well.
    EXPECT_EQ(wallet->GetCurrencyAmount("1"), 65);
    EXPECT_EQ(saves.ReadFile<WalletSaveData>()->Currencies.at("1"), 65);
}

}  // namespace
}  // namespace game
