/*
 * Follows the board manager across launches, main menus and level ends: which board is built, how
 * the saved index advances, when a new world brings a bonus board and when the alternate board
 * stands in. A test writes records into the carried files, launches, and plays by EnterMainMenu,
 * which builds the board, and EndLevel, which counts the result. Tables of cases cover index
 * clamping, level results and the choice of bonus board, and single tests cover sequences, late
 * loading and empty lists.
 */
#include "tests/game/Board/BoardGame.h"

#include "engine/platform/Log.h"
#include "game/Data/AlternateLevelSaveData.h"
#include "game/Data/LevelProgressionData.h"
#include "game/Event/Board/AlternateBoardEvents.h"
#include "game/Event/Inventory/ShopEvents.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using Board::Events::AlternateBoardStatusChangeArgs;
using Board::Events::AlternateBoardStatusChangeEvent;

// The index is stored as given, so negative values and values beyond the list can be put into a
// file.
LevelProgressionData Progression(int32_t rawIndex) {
    LevelProgressionData data;
    data.currentRawBoardIndex = rawIndex;
    return data;
}

// The two flags are independent here, which allows a record that is enabled but never paid for.
AlternateLevelSaveData Alternate(bool purchased, bool enabled) {
    AlternateLevelSaveData data;
    data.Purchased = purchased;
    data.IsEnabled = enabled;
    return data;
}

class BoardManagerTest : public ::testing::Test {
protected:
    // Records must be in the carried files before this call. Listeners are attached after the
    // game's own launch, and the counters they fill are not reset, so they would run on over a
    // second launch.
    void Launch(int boardCount = 40, int bonusBoardCount = 2) {
        game = std::make_unique<BoardGame>(MakeBoards(boardCount, bonusBoardCount), &carried);
        game->Launch();
        heard.clear();
        heard.push_back(game->events.Subscribe<NewWorldUnlockEvent, &BoardManagerTest::OnNewWorld>(*this));
        heard.push_back(
            game->events.Subscribe<AlternateBoardStatusChangeEvent, &BoardManagerTest::OnStatusChange>(*this));
    }

    // Ends the launch; its files are there for the next one.
    void Quit() {
        // Copied before the game is destroyed, because its save system goes with it.
        carried.files = game->saves.files;
        game.reset();
    }

    // Gives a placeholder for a missing board, so a name check fails with a readable message
    // instead of dereferencing null.
    std::string CurrentBoardName() const {
        engine::GameObject* board = game->manager->CurrentLevel();
        return board ? board->Name() : "<none>";
    }

    void OnNewWorld(const NewWorldArgs&) { ++newWorlds; }
    void OnStatusChange(const AlternateBoardStatusChangeArgs& args) { statusChanges.push_back(args); }

    engine::LogCapture log;
    FakeSaveSystem carried;  // the files found at launch
    std::unique_ptr<BoardGame> game;
    std::vector<engine::Subscription> heard;
    int newWorlds = 0;
    std::vector<AlternateBoardStatusChangeArgs> statusChanges;
};

struct BuildCase {
    const char* name;
    std::optional<int32_t> savedIndex;  // none: a new player without a file
    int expectedEntry;
    const char* expectedName;
};

class BoardBuildTest : public BoardManagerTest, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(BoardBuildTest, BuildsTheClampedEntryNamedWithItsIndexAndPlacesIt) {
    const BuildCase& row = GetParam();
    // Without an index no file is written at all, which tests the default record and not a stored
    // zero.
    if (row.savedIndex) carried.WriteFile(Progression(*row.savedIndex));
    Launch();
    game->EnterMainMenu();

    engine::GameObject* board = game->manager->CurrentLevel();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Name(), row.expectedName);
    // The child comes from the entry's own builder, so it proves which entry was used
    // independently of the name the manager gave the board.
    EXPECT_NE(board->FindChild("Entry" + std::to_string(row.expectedEntry)), nullptr);
    EXPECT_EQ(board->Parent(), game->boardsParent);
    const glm::vec3 position = board->GetTransform().Position();
    // Entry i is placed at x = i, so entry 12 must stand at 12, and a clamped 57 at 39.
    EXPECT_FLOAT_EQ(position.x, static_cast<float>(row.expectedEntry));
    EXPECT_FLOAT_EQ(position.z, 2.0f);
    // The entry's 90 degree turn points forward along +x. A dot product near 1 allows for rounding
    // in the rotation.
    EXPECT_NEAR(glm::dot(board->GetTransform().Forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-5f);
    EXPECT_EQ(board->GetTransform().LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(game->manager->GetBoardScorePointsContainer(), board->GetComponent<BoardScorePointsContainer>());
}

// The fixture launches with 40 boards, so the valid entries are 0 to 39: 57 is held at 39 and -3
// at 0. The name in each row becomes the test's suffix, for which GoogleTest accepts letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Indices, BoardBuildTest,
                         ::testing::Values(BuildCase{"NewPlayer", std::nullopt, 0, "Board_0"},
                                           BuildCase{"WithinTheList", 12, 12, "Board_12"},
                                           BuildCase{"BeyondTheList", 57, 39, "Board_39"},
                                           BuildCase{"Negative", -3, 0, "Board_0"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LevelEndCase {
    const char* name;
    int32_t indexBefore;
    LevelEndStatus status;
    int32_t indexAfter;
    bool opensWorld;
};

class LevelEndTest : public BoardManagerTest, public ::testing::WithParamInterface<LevelEndCase> {};

TEST_P(LevelEndTest, AdvancesOnlyAfterAWinAndSavesAndReportsTheIndex) {
    const LevelEndCase& row = GetParam();
    carried.WriteFile(Progression(row.indexBefore));
    Launch();
    game->EnterMainMenu();
    // Counted after the main menu, so that saves made while launching or building do not blur the
    // check for exactly one save at the level end.
    const int savesBefore = game->saves.SaveCount<LevelProgressionData>();

    game->EndLevel(row.status);

    EXPECT_EQ(game->LevelEnd().LevelIndex, row.indexAfter);
    EXPECT_EQ(game->manager->CurrentBoardIndex(), row.indexAfter);
    // A loss is saved once too, although its index does not change.
    EXPECT_EQ(game->saves.SaveCount<LevelProgressionData>(), savesBefore + 1);
    EXPECT_EQ(game->saves.ReadFile<LevelProgressionData>()->currentRawBoardIndex, row.indexAfter);
    EXPECT_EQ(newWorlds, row.opensWorld ? 1 : 0);
    // Once the level end has been handled, the status already speaks of the next board: true if
    // this win opened a world.
    EXPECT_EQ(game->BonusStatus(), row.opensWorld);
}

// A world opens when a win brings the index to a multiple of five, as from 4 to 5 or from 9 to 10.
// Losing at 10 leaves the index on such a multiple, yet opens nothing, so the rule must look at
// the win and not at the index alone.
INSTANTIATE_TEST_SUITE_P(Results, LevelEndTest,
                         ::testing::Values(LevelEndCase{"Win", 3, LevelEndStatus::Win, 4, false},
                                           LevelEndCase{"WinReachingFive", 4, LevelEndStatus::Win, 5, true},
                                           LevelEndCase{"WinReachingTen", 9, LevelEndStatus::Win, 10, true},
                                           LevelEndCase{"LossAtTen", 10, LevelEndStatus::Lose, 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The win takes the index from 4 to 5, which is world 5 / 5 = 1, and 1 modulo two bonus boards
// picks entry 1. The bonus level counts like any other: winning it moves the index to 6, so normal
// board 5 is passed over.
TEST_F(BoardManagerTest, NewWorldIsPlayedOnTheBonusBoardThenTheNextNormalBoard) {
    carried.WriteFile(Progression(4));
    Launch();
    game->EnterMainMenu();
    game->EndLevel(LevelEndStatus::Win);
    ASSERT_EQ(newWorlds, 1);

    game->EnterMainMenu();
    EXPECT_EQ(CurrentBoardName(), "BonusBoard_1");  // world 1 of two bonus boards
    EXPECT_TRUE(game->manager->IsBonusBoard());
    EXPECT_NE(game->manager->GetBoardScorePointsContainer(), nullptr);
    // Normal and bonus boards have different parents, so both counts are needed to show that the
    // old board was removed and not just covered.
    EXPECT_EQ(game->boardsParent->ChildCount(), 0u);  // the previous board is gone
    EXPECT_EQ(game->bonusBoardsParent->ChildCount(), 1u);

    game->EndLevel(LevelEndStatus::Win);
    EXPECT_EQ(game->LevelEnd().LevelIndex, 6);
    EXPECT_EQ(newWorlds, 1);
    EXPECT_FALSE(game->BonusStatus());

    game->EnterMainMenu();
    EXPECT_EQ(CurrentBoardName(), "Board_6");
}

// The index 5 is in the saved record, but the pending bonus board is not. The new launch therefore
// knows nothing of the opened world and builds normal entry 5.
TEST_F(BoardManagerTest, RestartBeforeTheNextMainMenuLosesTheBonusBoard) {
    carried.WriteFile(Progression(4));
    Launch();
    game->EnterMainMenu();
    game->EndLevel(LevelEndStatus::Win);
    Quit();

    Launch();
    game->EnterMainMenu();
    EXPECT_EQ(CurrentBoardName(), "Board_5");
}

// Reads the bonus status inside LevelEndInitEvent, subscribed after the world rule, and inside
// an event published from there.
struct LevelEndReader {
    BoardGame* game;
    std::vector<bool> seen;
    void OnLevelEnd(const LevelEndInitArgs& args) {
        // Each level end adds two entries: one read in the event itself and one in the event
        // published from inside it.
        seen.push_back(game->BonusStatus());
        game->events.Publish<LevelEndCompetitorDataEvent>({.Competitors = {}, .LevelIndex = args.LevelIndex});
    }
    void OnCompetitorData(const LevelEndDataArgs&) { seen.push_back(game->BonusStatus()); }
};

TEST_F(BoardManagerTest, OtherLevelEndHandlersReadTheBonusStatusOfTheLevelJustPlayed) {
    carried.WriteFile(Progression(4));
    Launch();
    LevelEndReader reader{game.get(), {}};
    // Attached after the launch, so the world rule has had its turn when this handler reads the
    // status.
    heard.push_back(game->events.Subscribe<LevelEndInitEvent, &LevelEndReader::OnLevelEnd>(reader));
    heard.push_back(game->events.Subscribe<LevelEndCompetitorDataEvent, &LevelEndReader::OnCompetitorData>(reader));
    game->EnterMainMenu();

    game->EndLevel(LevelEndStatus::Win);  // normal board, opens a world
    // The win has just opened a world, yet both reads still say false, since the level that ended
    // was a normal one. The change of status must wait until the handlers, nested ones included,
    // are done.
    EXPECT_EQ(reader.seen, (std::vector<bool>{false, false}));

    game->EnterMainMenu();
    game->EndLevel(LevelEndStatus::Win);  // the bonus board
    // The list goes on from the first level end: the last two values belong to the bonus level.
    // After the frame the status is false again, as winning at 5 gives 6 and opens no world.
    EXPECT_EQ(reader.seen, (std::vector<bool>{false, false, true, true}));
    EXPECT_FALSE(game->BonusStatus());
}

TEST_F(BoardManagerTest, BoughtAndEnabledAlternateBoardIsSwitchedInAtEveryNormalBuildOnly) {
    carried.WriteFile(Progression(3));
    carried.WriteFile(Alternate(true, true));
    Launch();

    game->EnterMainMenu();
    // A single announcement for the first build; the saved record is enough, without any purchase
    // in this launch.
    ASSERT_EQ(statusChanges.size(), 1u);
    EXPECT_TRUE(statusChanges[0].IsEnabled);
    EXPECT_TRUE(statusChanges[0].IsBought);
    EXPECT_FALSE(game->boardParent->ActiveSelf());
    EXPECT_TRUE(game->alternateBoardParent->ActiveSelf());
    // Opponents aim at the board that is shown.
    EXPECT_EQ(game->manager->GetBoardScorePointsContainer(),
              game->alternateBoard->GetComponent<BoardScorePointsContainer>());

    game->EndLevel(LevelEndStatus::Win);  // index 4
    game->EnterMainMenu();
    // The second normal build announces the board again, which makes two.
    EXPECT_EQ(statusChanges.size(), 2u);

    game->EndLevel(LevelEndStatus::Win);  // index 5: a new world
    game->EnterMainMenu();
    EXPECT_EQ(CurrentBoardName(), "BonusBoard_1");
    // Still two: building a bonus board does not announce the alternate one.
    EXPECT_EQ(statusChanges.size(), 2u);
    EXPECT_TRUE(game->saves.ReadFile<AlternateLevelSaveData>()->Purchased);
}

// Defaults are not cached, so each load of a missing or damaged record goes to the file, and
// damage is reported (and copied aside) at each: the alternate record is loaded once a start.
TEST_F(BoardManagerTest, TheAlternateRecordIsLoadedOncePerStart) {
    // No alternate record is written, so this is the case of a missing file, where each load shows
    // up as a file read. Two main menus with a level between them must still add up to one.
    carried.WriteFile(Progression(3));
    Launch();
    game->EnterMainMenu();
    game->EndLevel(LevelEndStatus::Win);
    game->EnterMainMenu();
    EXPECT_EQ(game->saves.FileReads<AlternateLevelSaveData>(), 1);
}

// The alternate board stands in for normal boards only: a bonus board built while it is switched
// on is shown, aimed at and alone in its place, and the next normal board brings it back.
TEST_F(BoardManagerTest, BonusBoardIsShownInPlaceOfTheSwitchedOnAlternateBoard) {
    carried.WriteFile(Progression(4));
    carried.WriteFile(Alternate(true, true));
    Launch();
    game->EnterMainMenu();
    // Makes sure the alternate board really is on before the bonus board has to displace it.
    ASSERT_TRUE(game->alternateBoardParent->ActiveSelf());

    game->EndLevel(LevelEndStatus::Win);  // index 5: a new world
    game->EnterMainMenu();
    engine::GameObject* bonus = game->manager->CurrentLevel();
    ASSERT_NE(bonus, nullptr);
    EXPECT_TRUE(game->manager->IsBonusBoard());
    // Looks at the whole chain of parents, because a bonus board that is active itself would still
    // be invisible under an inactive parent.
    EXPECT_TRUE(bonus->ActiveInHierarchy());
    EXPECT_FALSE(game->alternateBoardParent->ActiveSelf());
    EXPECT_EQ(game->manager->GetBoardScorePointsContainer(), bonus->GetComponent<BoardScorePointsContainer>());

    // Switched on again while the bonus board stands: recorded, shown from the next normal board.
    game->events.Publish<AlternateBoardStatusChangeEvent>({.IsEnabled = true, .IsBought = true});
    game->Frame();
    EXPECT_TRUE(bonus->ActiveInHierarchy());
    EXPECT_FALSE(game->alternateBoardParent->ActiveSelf());
    EXPECT_EQ(game->manager->GetBoardScorePointsContainer(), bonus->GetComponent<BoardScorePointsContainer>());

    game->EndLevel(LevelEndStatus::Win);
    game->EnterMainMenu();
    // The win on the bonus board gives index 6, and this normal build shows the alternate board
    // again without a further switch.
    EXPECT_EQ(CurrentBoardName(), "Board_6");
    EXPECT_TRUE(game->alternateBoardParent->ActiveSelf());
    EXPECT_EQ(game->manager->GetBoardScorePointsContainer(),
              game->alternateBoard->GetComponent<BoardScorePointsContainer>());
}

struct WorldCase {
    const char* name;
    int32_t indexAfterWin;  // a multiple of 5
    int bonusBoardCount;
    int expectedEntry;
};

class BonusBoardOfTheWorld : public BoardManagerTest, public ::testing::WithParamInterface<WorldCase> {};

// Each new world opens on the bonus board of its index, round the list.
TEST_P(BonusBoardOfTheWorld, IsTheEntryOfTheNewWorldsIndexRoundTheList) {
    // Starts one below the multiple of five, so a single win opens the world: 14 becomes 15.
    carried.WriteFile(Progression(GetParam().indexAfterWin - 1));
    // 40 normal boards in each case, so that an index of 65 lies well beyond their list.
    Launch(40, GetParam().bonusBoardCount);
    game->EnterMainMenu();
    game->EndLevel(LevelEndStatus::Win);
    game->EnterMainMenu();
    EXPECT_TRUE(game->manager->IsBonusBoard());
    const std::string entry = std::to_string(GetParam().expectedEntry);
    EXPECT_EQ(CurrentBoardName(), "BonusBoard_" + entry);
    EXPECT_NE(game->manager->CurrentLevel()->FindChild("Entry" + entry), nullptr);
}

// The entry is the index divided by five, modulo the number of bonus boards. 15 gives world 3, and
// 3 modulo 3 is 0; 35 gives 7, and 7 modulo 1 is 0. 65 gives 13, and 13 modulo 4 is 1, whereas an
// index first clamped to 39 would give 7 and so entry 3.
INSTANTIATE_TEST_SUITE_P(Worlds, BonusBoardOfTheWorld,
                         ::testing::Values(WorldCase{"SecondWorld", 5, 3, 1}, WorldCase{"ThirdWorld", 10, 3, 2},
                                           WorldCase{"FourthWorldWrapsRound", 15, 3, 0},
                                           WorldCase{"OneBonusBoardServesEveryWorld", 35, 1, 0},
                                           WorldCase{"BeyondTheNormalBoards", 65, 4, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardManagerTest, EditedRecordOrAnUnpaidSwitchNeverUnlocksTheAlternateBoard) {
    // Enabled without being purchased, a combination that buying does not produce.
    carried.WriteFile(Alternate(false, true));
    Launch();
    game->EnterMainMenu();
    EXPECT_TRUE(statusChanges.empty());
    EXPECT_FALSE(game->manager->IsAlternateBoardOn());

    // The panel's switch claims a purchase that never happened.
    game->events.Publish<AlternateBoardStatusChangeEvent>({.IsEnabled = true, .IsBought = true});
    game->Frame();
    EXPECT_TRUE(game->boardParent->ActiveSelf());
    EXPECT_FALSE(game->alternateBoardParent->ActiveSelf());
    EXPECT_EQ(game->manager->GetBoardScorePointsContainer(),
              game->manager->CurrentLevel()->GetComponent<BoardScorePointsContainer>());
    // The purchase claimed in the event must not reach the file, or the next launch would take the
    // board as paid for.
    EXPECT_FALSE(game->saves.ReadFile<AlternateLevelSaveData>()->Purchased);
}

// The area is checked directly after each event or state change, without a frame, so hiding and
// showing must happen within the call. Moving on to Gameplay brings the area back after the search
// screen.
TEST_F(BoardManagerTest, ShopAndSearchScreenHideTheInGameArea) {
    Launch();
    game->EnterMainMenu();

    game->events.Publish<ShopOpenEvent>({.IsOpen = true});
    EXPECT_FALSE(game->inGameArea->ActiveSelf());
    game->events.Publish<ShopOpenEvent>({.IsOpen = false});
    EXPECT_TRUE(game->inGameArea->ActiveSelf());

    game->flow.Fsm().ChangeState(GameStateType::SearchPlayer);
    EXPECT_FALSE(game->inGameArea->ActiveSelf());
    game->flow.Fsm().ChangeState(GameStateType::Gameplay);
    EXPECT_TRUE(game->inGameArea->ActiveSelf());
}

TEST_F(BoardManagerTest, MainMenuBeforeTheRecordIsLoadedBuildsOnceItIs) {
    carried.WriteFile(Progression(2));
    // Built by hand instead of through the fixture's Launch, because loads have to be held before
    // the game launches.
    game = std::make_unique<BoardGame>(MakeBoards(40, 1), &carried);
    game->saves.HoldLoads();
    game->Launch();
    // Until the record has arrived the query answers null, and callers must be ready for that.
    EXPECT_EQ(game->queries.QueryRef<LevelProgressionData>(Get{}), nullptr);

    // The main menu is entered twice while the load is pending. Both requests have to end in one
    // board, which the child count checks after the release.
    game->EnterMainMenu();
    game->flow.Fsm().ChangeState(GameStateType::SearchPlayer);
    game->EnterMainMenu();
    EXPECT_EQ(game->manager->CurrentLevel(), nullptr);

    game->saves.ReleaseLoads();
    game->Frame();
    EXPECT_EQ(CurrentBoardName(), "Board_2");
    EXPECT_EQ(game->boardsParent->ChildCount(), 1u);

    // The query hands out the live record.
    LevelProgressionData* live = game->queries.QueryRef<LevelProgressionData>(Get{});
    ASSERT_NE(live, nullptr);
    game->EndLevel(LevelEndStatus::Win);
    // The pointer was fetched before the win and now reads 3, so the manager changes its record in
    // place and does not replace it.
    EXPECT_EQ(live->currentRawBoardIndex, 3);
}

TEST_F(BoardManagerTest, EmptyBoardListsAreLoggedAtStartAndBuildNothing) {
    carried.WriteFile(Progression(4));
    // Both errors are expected from the launch itself, before a main menu asks for a board.
    Launch(0, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BoardsSO holds no boards: no level can be built"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BoardsSO holds no bonus boards: no new world can be played"));

    game->EnterMainMenu();
    EXPECT_EQ(game->manager->CurrentLevel(), nullptr);
    EXPECT_EQ(game->manager->GetBoardScorePointsContainer(), nullptr);

    game->EndLevel(LevelEndStatus::Win);  // the match still ends and counts
    // Going from 4 to 5 also opens a world that has no bonus board to show. The index still
    // advances, and the following main menu leaves the current board null.
    EXPECT_EQ(game->LevelEnd().LevelIndex, 5);
    game->EnterMainMenu();
    EXPECT_EQ(game->manager->CurrentLevel(), nullptr);
}

}  // namespace
}  // namespace game::testing
