// A start of the whole game on a settings store left by the older version: the gated services
// wait for the migration and then run on the records it wrote.

#include "tests/engine/platform/TempDirectory.h"
#include "tests/support/TestAssets.h"

#include "app/GameApplication.h"
#include "game/Achievements/AchievementsManager.h"
#include "game/Board/BoardManager.h"
#include "game/Data/PlayerNameData.h"
#include "game/FSM/GameFlow.h"
#include "game/IngameUtils/PlayerNameChanger.h"
#include "game/Inventory/InventoryData.h"
#include "game/Inventory/InventoryService.h"
#include "game/LeagueSystem/RankDataManager.h"
#include "game/LeagueSystem/RankingData.h"
#include "game/Migration/MigrationHandler.h"
#include "game/Scenes/SceneNames.h"
#include "game/Scopes/SceneLoader.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/AlternateMapUIManager.h"
#include "game/Wallet/Wallet.h"

#include "engine/di/Container.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// At this step the loops below run in simulated time: 60 * 30 frames are at most 30 seconds, and
// 180 frames are 3 seconds.
constexpr double FRAME_SECONDS = 1.0 / 60.0;

// Builds one item of an old theme list. Only owned items are passed in here, and videos stays -1
// unless a caller sets a count.
nlohmann::json Entry(int page, int index, bool owned, bool selected = false, int videos = -1) {
    return {{"index", index},       {"type", 0}, {"page_index", page}, {"state", owned},
            {"videoCount", videos}, {"comp", 0}, {"name", ""},         {"isSelected", selected}};
}

// SetUp writes the old settings file before any application exists, so the test body's Start() is
// the first to meet it. TearDown then takes things down in a fixed order.
class LegacyStart : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        // The selected entries decide the equipped skins expected later: index 3 here, index 4
        // among the balls.
        const nlohmann::json characters = {{"items", {Entry(0, 0, true), Entry(0, 3, true, true)}}};
        const nlohmann::json balls = {
            {"items", {Entry(0, 0, true), Entry(0, 4, true, true), Entry(0, 7, true, false, 2)}}};
        // The two theme lists are stored as JSON text inside a JSON string, hence dump() on each.
        // No IsMigratedToV2 key is written, so the flag checked at the end has to come from this
        // run.
        const nlohmann::json store = {
            {"RankWhichLeague", 3},       {"RankAim", 250},          {"RankPlayerScore", 40},
            {"RankPlayerOrder", 20},      {"PlayerName", "Ada"},     {"ManThemes", characters.dump()},
            {"BallThemes", balls.dump()}, {"TotalTickets", 4321},    {"CurrentLevel", 12},
            {"IsNicePlatformActive", 1},  {"IsNicePlatformInUse", 1}};
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the application is built.
        std::ofstream(_dataDirectory / "settings.json") << store.dump();
    }

    void TearDown() override {
        // The application was built on _engine, so it goes first. After the next reset, _engine
        // refers to a destroyed object and must not be used.
        _application.reset();
        // The engine finishes the saves still being written before the folder goes.
        _engineOwner.reset();
        engine::Log::SetStderrEnabled(true);
    }

    // The result can be null while a scene is not there yet, which is why inMainMenu tests it
    // before use.
    engine::Scene* Scene(const char* name) { return _engine.GetWorld().FindScene(name); }

    // Declaration order matters: _dataDirectory refers into _folder and _engine into
    // *_engineOwner, so each owner has to be initialised before its reference.
    engine::testing::TempDirectory _folder;
    const std::filesystem::path& _dataDirectory = _folder.Path();
    std::unique_ptr<engine::Engine> _engineOwner = std::make_unique<engine::Engine>(
        engine::EngineSettings::Deterministic());
    engine::Engine& _engine = *_engineOwner;
    std::unique_ptr<app::GameApplication> _application;
};

TEST_F(LegacyStart, TheGatedServicesWaitThenRunOnTheMigratedRecords) {
    // Capturing starts before the application is built, so messages from the start itself are
    // caught.
    engine::LogCapture log;
    _application = std::make_unique<app::GameApplication>(
        _engine, app::GameOptions{_dataDirectory, 5, game::test::AssetsDirectory()});
    _application->Start();
    // The checks run from left to right, so GameFlow is resolved only once the first scene has a
    // scope and the game scene holds its board manager.
    auto inMainMenu = [this] {
        engine::Scene* first = Scene(game::FIRST_SCENE);
        engine::Scene* ingame = Scene(game::SceneLoader::GAME_SCENE);
        return first && first->GetScope() && ingame && ingame->FindComponent<game::BoardManager>() &&
               first->GetScope()->Resolve<game::GameFlow>().Fsm().CurrentState() == game::GameStateType::MainMenu;
    };
    for (int frame = 0; frame < 60 * 30 && !inMainMenu(); ++frame) _engine.Step(FRAME_SECONDS);
    ASSERT_TRUE(inMainMenu());
    // The menu settles; the name entry announces its name a second after it starts.
    for (int frame = 0; frame < 180; ++frame) _engine.Step(FRAME_SECONDS);

    engine::di::Scope& root = *Scene(game::FIRST_SCENE)->GetScope();
    EXPECT_FALSE(root.Resolve<game::MigrationHandler>().isMigrating);
    // The final records alone would look the same if the migration had finished early; this line
    // proves the service really waited.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "RankDataManager LoadData ++++ waiting for migration"));

    const game::RankingData& ranking = *Scene(game::FIRST_SCENE)->FindComponent<game::RankDataManager>()->RankData();
    EXPECT_EQ(ranking.CurrentLeague, 3);
    EXPECT_EQ(ranking.TargetScore, 250);
    EXPECT_EQ(ranking.PlayerName, "Ada");
    // An ASSERT, because back() on an empty list would be undefined. The player sits last of 30,
    // not at the stored order of 20.
    ASSERT_EQ(ranking.RankItems.size(), 30u) << "a fresh leaderboard of league 3";
    EXPECT_EQ(ranking.RankItems.back().name, "Ada");
    // The stored score of 40 is not carried over.
    EXPECT_EQ(ranking.PlayerScore, 0);

    // The first start's daily reward (50 tickets) lands on the migrated balance.
    EXPECT_EQ(Scene(game::FIRST_SCENE)->FindComponent<game::Wallet>()->GetCurrencyAmount("1"), 4321 + 50);

    const game::InventoryData& inventory = *root.Resolve<game::InventoryService>().Data();
    EXPECT_EQ(inventory.EquippedCharacterSkinId, "CharacterSkin_Robot");
    EXPECT_EQ(inventory.EquippedBallSkinId, "BallSkin_Sunset");
    // Two characters plus three balls. Ball 7, owned but not selected, shows only in this count.
    EXPECT_EQ(inventory.OwnedItems.size(), 5u);

    auto& boards = *Scene(game::SceneLoader::GAME_SCENE)->FindComponent<game::BoardManager>();
    // The stored CurrentLevel becomes the board index unchanged.
    EXPECT_EQ(boards.CurrentBoardIndex(), 12);
    EXPECT_TRUE(boards.IsAlternateBoardOn());
    engine::Scene& ui = *Scene(game::SceneLoader::UI_SCENE);
    EXPECT_TRUE(ui.FindComponent<game::AlternateMapUIManager>()->IsEnabled());
    EXPECT_TRUE(ui.FindComponent<game::AlternateMapUIManager>()->IsBought());
    EXPECT_TRUE(ui.FindComponent<game::TutorialManager>()->IsCompleted()) << "level 12";
    EXPECT_EQ(ui.FindComponent<game::PlayerNameChanger>()->CurrentRecord()->PlayerName, "Ada");

    std::vector<int32_t> progress;
    for (const auto& counter : ui.FindComponent<game::AchievementsManager>()->CurrentAchievementData())
        progress.push_back(counter->AchievementProgress);
    // Comparing whole vectors fixes the number and order of the counters too. The leading 12 and 3
    // equal the stored level and league.
    EXPECT_EQ(progress, (std::vector<int32_t>{12, 3, 0, 0, 2, 4}));

    // The file is opened anew while the application still runs, so the flag must already be on
    // disk, not just in memory.
    EXPECT_EQ(engine::Settings(_dataDirectory / "settings.json").GetInt("IsMigratedToV2"), 1);
}

}  // namespace
