/*
 * Drives the achievements manager through the event bus with a fake save system and compares three
 * views of the six counters: the stored record, the announced updates and the manager's own data.
 * Each test may seed a stored record first, then launches the manager, publishes game events and
 * reads the results without stepping a frame, so counting, saving and announcing must happen
 * inside the publish call. The fixture keeps one bus, one query service and one save system across
 * launches, which lets a second launch continue from what the first one stored.
 */
#include "tests/game/Board/FakeSaveSystem.h"
#include "tests/game/Competitor/TestCompetitor.h"
#include "tests/support/TestWorld.h"

#include "game/Achievements/AchievementsManager.h"
#include "game/Data/AchievementSaveData.h"
#include "game/Event/EventAggregator.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/Event/InGame/RewardEvents.h"
#include "game/Event/Inventory/ShopEvents.h"
#include "game/Query/InGame/RewardQueries.h"
#include "game/Query/QueryService.h"

#include "engine/di/Container.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::test {
namespace {

using Progress = std::vector<int32_t>;

// The subscription to updates belongs to the fixture, not to the manager, so the journal in
// `updates` runs on across several launches of one test.
class AchievementsManagerTest : public ::testing::Test {
protected:
    // Subscribing here, before a test can call Launch, lets the journal catch the announcement
    // made by the very first start.
    AchievementsManagerTest() {
        _journal = events.Subscribe<AchievementUpdateEvent, &AchievementsManagerTest::OnUpdate>(*this);
    }

    // Creates the manager; it starts in the next frame.
    void Launch() {
        // The launch number gives each scene its own name, "Achievements1" then "Achievements2",
        // so a test can launch again in the same world.
        engine::Scene& scene = tw.world.CreateScene("Achievements" + std::to_string(++_launches));
        manager = &scene.CreateObject("Achievements").AddComponent<AchievementsManager>();
        // The container gets the fixture's own instances, so a test sees the same saves and events
        // as the manager does.
        engine::di::ScopeBuilder builder("Test");
        builder.RegisterInstance(events).As<IEventAggregator>();
        builder.RegisterInstance(queries).As<IQueryService>();
        builder.RegisterInstance(saves).As<ISaveSystem>();
        tw.world.ActivateScene(scene, builder.Build());
        // Without this frame the component would not have started, and tests would look at
        // counters that are not loaded yet.
        Step();
    }

    void Step() { tw.StepFrame(1.0 / 60.0); }

    // Copies the plain numbers, because the arguments hold pointers to counters that go on
    // changing after the announcement. The file is read during the callback, so an announcement
    // made before its save fails here, in whichever test causes it.
    void OnUpdate(const AchievementDataArgs& args) {
        Progress progress;
        for (const AchievementData* counter : args.AchievementData) progress.push_back(counter->AchievementProgress);
        updates.push_back(progress);
        // Every announcement follows a completed save of the same counters.
        EXPECT_EQ(SavedProgress(), progress);
    }

    // Gives an empty list when the record holds no counters. Entries are dereferenced unchecked,
    // so a record with a null entry must have been completed by the manager before this is called.
    Progress SavedProgress() const {
        Progress progress;
        const std::shared_ptr<AchievementSaveData> record = saves.ReadFile<AchievementSaveData>();
        if (record->AchievementData)
            for (const auto& counter : *record->AchievementData) progress.push_back(counter->AchievementProgress);
        return progress;
    }

    int Saves() const { return saves.SaveCount<AchievementSaveData>(); }

    // Publishes one event per result, in order; the manager therefore sees a row of separate
    // throws and not their sum.
    void Score(TestCompetitor& source, std::initializer_list<int32_t> results) {
        for (int32_t result : results) events.Publish<AnySourceScoredEvent>({.Source = &source, .Score = result});
    }

    // Seeds the stored record before a launch. Such a write is not part of Saves(): a test below
    // seeds a file and still expects a count of 0.
    void WriteCounters(std::vector<std::shared_ptr<AchievementData>> counters) {
        AchievementSaveData record;
        record.AchievementData = std::move(counters);
        saves.WriteFile(record);
    }

    engine::test::TestWorld tw;
    EventAggregator events;
    QueryService queries;
    testing::FakeSaveSystem saves;
    AchievementsManager* manager = nullptr;
    std::vector<Progress> updates;
    TestCompetitor player{"YOU", true};
    TestCompetitor opponent{"Maya"};

private:
    // Declared after the bus and thus destroyed before it, so the subscription ends while the bus
    // still exists.
    engine::Subscription _journal;
    int _launches = 0;
};

std::shared_ptr<AchievementData> Counter(int32_t id, std::string description, int32_t progress) {
    return std::make_shared<AchievementData>(AchievementData{id, std::move(description), progress});
}

TEST_F(AchievementsManagerTest, FirstStartSavesAndAnnouncesTheSixDefaultCounters) {
    Launch();
    ASSERT_EQ(updates.size(), 1u);
    // Round brackets matter: Progress(6, 0) is six zeros, while braces would make the two values 6
    // and 0.
    EXPECT_EQ(updates[0], Progress(6, 0));
    EXPECT_EQ(Saves(), 1);

    const std::shared_ptr<AchievementSaveData> file = saves.ReadFile<AchievementSaveData>();
    ASSERT_TRUE(file->AchievementData);
    const std::vector<std::string> descriptions{
        "Games Won",          "Leagues Won", "Strike Thrown", "Perfect Score (600)", "Character Skin Collected",
        "Ball Skin Collected"};
    ASSERT_EQ(file->AchievementData->size(), descriptions.size());
    for (size_t i = 0; i < descriptions.size(); ++i) {
        // The id equals the position in the array, which is what lets the manager's constants
        // serve as indexes.
        EXPECT_EQ((*file->AchievementData)[i]->AchievementId, static_cast<int32_t>(i));
        EXPECT_EQ((*file->AchievementData)[i]->AchievementDescription, descriptions[i]);
    }
}

// The running totals are 100, 250, 400, 500 and 620, so only the fifth result passes 600 and the
// perfect score counts once.
TEST_F(AchievementsManagerTest, StrikeRowsAndThePerfectScoreCountPerPlayerResult) {
    Launch();
    // The total reaches 620 at the fifth result; the fourth and fifth results of 11 or more in a
    // row are strikes.
    Score(player, {100, 150, 150, 100, 120});
    EXPECT_EQ(manager->CurrentAchievementData()[AchievementsManager::PERFECT_SCORE]->AchievementProgress, 1);
    EXPECT_EQ(manager->CurrentAchievementData()[AchievementsManager::STRIKE_THROWN]->AchievementProgress, 2);
    // Every further result of the level keeps the total at 600 or more.
    Score(player, {0});
    EXPECT_EQ(manager->CurrentAchievementData()[AchievementsManager::PERFECT_SCORE]->AchievementProgress, 2);
    // One update from the start, five from the first batch and one from the last result make
    // seven.
    EXPECT_EQ(updates.size(), 7u) << "one save and announcement per player result";
    EXPECT_EQ(queries.Query<GetAchievementsResponse>(GetAchievementsRequest{}).StrikeThrown, 2);
    EXPECT_EQ(queries.Query<GetAchievementsResponse>(GetAchievementsRequest{}).PerfectScore, 2);
}

TEST_F(AchievementsManagerTest, ATenBreaksTheRowAndALevelStartResetsTheTrackers) {
    Launch();
    Score(player, {20, 20, 10, 20, 20, 20});
    EXPECT_EQ(manager->CurrentAchievementData()[AchievementsManager::STRIKE_THROWN]->AchievementProgress, 0);
    // The candidate count trails the length of the row by one: after the 10, three results of 20
    // give 2. The fourth raises the row to four and counts the first strike.
    EXPECT_EQ(manager->Trackers().strikeCandidateCount, 2);
    Score(player, {20});
    EXPECT_EQ(manager->CurrentAchievementData()[AchievementsManager::STRIKE_THROWN]->AchievementProgress, 1);

    const int savesBefore = Saves();
    events.Publish<LevelStartEvent>({});
    EXPECT_EQ(Saves(), savesBefore) << "a level start saves nothing";
    EXPECT_EQ(manager->Trackers().currentLevelPlayerScore, 0);
    EXPECT_EQ(manager->Trackers().strikeCandidateCount, 0);
    EXPECT_EQ(manager->Trackers().lastScore, 0);
    // A new row starts from nothing: three results of 11 or more count no strike.
    Score(player, {20, 20, 20});
    EXPECT_EQ(manager->CurrentAchievementData()[AchievementsManager::STRIKE_THROWN]->AchievementProgress, 1);
}

// The same four results from the player would total 1200 and form a full row, so both counters
// would move if the source were ignored. A null source is treated like an opponent.
TEST_F(AchievementsManagerTest, OpponentsResultsChangeNothingAndSaveNothing) {
    Launch();
    const int savesBefore = Saves();
    Score(opponent, {300, 300, 300, 300});
    events.Publish<AnySourceScoredEvent>({.Source = nullptr, .Score = 50});
    EXPECT_EQ(Saves(), savesBefore);
    EXPECT_EQ(manager->Trackers().currentLevelPlayerScore, 0);
    EXPECT_EQ(SavedProgress(), Progress(6, 0));
}

TEST_F(AchievementsManagerTest, LevelEndsLeagueFirstsAndSkinsCountTheirOwnCounters) {
    Launch();
    events.Publish<LevelEndInitEvent>({.LevelEndStatus = LevelEndStatus::Lose});
    EXPECT_EQ(SavedProgress(), Progress(6, 0));
    // One update comes from the start and one from the loss, although no counter changed.
    EXPECT_EQ(updates.size(), 2u) << "a lost level saves too";
    events.Publish<LevelEndInitEvent>({.LevelEndStatus = LevelEndStatus::Win});

    const int savesBefore = Saves();
    events.Publish<RankUpdateEvent>({.Animate = true, .IsLeagueUpgrade = false});
    EXPECT_EQ(Saves(), savesBefore) << "a rank update without first place saves nothing";
    events.Publish<RankUpdateEvent>({.IsLeagueUpgrade = true});

    events.Publish<CharacterSkinBuySuccessEvent>({});
    events.Publish<BallSkinBuySuccessEvent>({});
    events.Publish<BallSkinBuySuccessEvent>({});
    // One win, one league, one character skin and two ball skins. The extra parentheses keep the
    // commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(SavedProgress(), (Progress{1, 1, 0, 0, 1, 2}));
}

TEST_F(AchievementsManagerTest, StoredCountersGoOnGrowingAndAreSavedAtTheEnd) {
    WriteCounters(AchievementDataArgs::GetDefault());
    Launch();
    events.Publish<LevelEndInitEvent>({.LevelEndStatus = LevelEndStatus::Win});
    const int savesBefore = Saves();
    // Both calls are needed before the count is read, and `manager` must not be used again until
    // the next Launch assigns it.
    tw.world.Destroy(manager->GetGameObject());
    tw.world.FlushDestroyed();
    EXPECT_EQ(Saves(), savesBefore + 1) << "the end of the component saves";

    Launch();
    EXPECT_EQ(updates.back(), (Progress{1, 0, 0, 0, 0, 0}));
    events.Publish<LevelEndInitEvent>({.LevelEndStatus = LevelEndStatus::Win});
    EXPECT_EQ(SavedProgress(), (Progress{2, 0, 0, 0, 0, 0}));
}

// Damaged or migrated files: a short array is completed by position, a null entry counts as
// missing, entries past the sixth stay as they are, and no handler reads past the array.
TEST_F(AchievementsManagerTest, ShortLongAndHoledArraysAreCompletedByPosition) {
    WriteCounters({Counter(0, "Games Won", 4), nullptr, Counter(2, "Strike Thrown", 7)});
    Launch();
    EXPECT_EQ(updates.back(), (Progress{4, 0, 7, 0, 0, 0}));
    // The ball skin counter sits at position 5, past the three stored entries, so this works only
    // because the array was completed at load.
    events.Publish<BallSkinBuySuccessEvent>({});
    EXPECT_EQ(SavedProgress(), (Progress{4, 0, 7, 0, 0, 1}));
    EXPECT_EQ(manager->CurrentAchievementData()[1]->AchievementDescription, "Leagues Won");
}

TEST_F(AchievementsManagerTest, EntriesPastTheSixthAreKept) {
    std::vector<std::shared_ptr<AchievementData>> counters = AchievementDataArgs::GetDefault();
    // The manager has no constant for position 6; the entry must still survive loading, counting
    // and saving with its 3.
    counters.push_back(Counter(6, "Later", 3));
    WriteCounters(counters);
    Launch();
    events.Publish<LevelEndInitEvent>({.LevelEndStatus = LevelEndStatus::Win});
    EXPECT_EQ(SavedProgress(), (Progress{1, 0, 0, 0, 0, 0, 3}));
}

TEST_F(AchievementsManagerTest, AFileWithoutCountersGivesTheDefaults) {
    saves.WriteFile(AchievementSaveData{});
    Launch();
    EXPECT_EQ(updates.back(), Progress(6, 0));
}

TEST_F(AchievementsManagerTest, NothingCountsOrAnswersBeforeTheLoad) {
    WriteCounters({Counter(0, "Games Won", 2), Counter(1, "Leagues Won", 0), Counter(2, "Strike Thrown", 5),
                   Counter(3, "Perfect Score (600)", 6)});
    // Holding comes before the launch, as the manager asks for its record when it starts.
    saves.HoldLoads();
    Launch();
    Step();
    EXPECT_FALSE(manager->IsLoaded());
    // The bus's default answer.
    EXPECT_EQ(queries.Query<GetAchievementsResponse>(GetAchievementsRequest{}).StrikeThrown, 0);
    // This win is lost and not queued: the counter still reads 2 after the load.
    events.Publish<LevelEndInitEvent>({.LevelEndStatus = LevelEndStatus::Win});
    EXPECT_EQ(Saves(), 0);
    EXPECT_TRUE(updates.empty());

    saves.ReleaseLoads();
    // The released record reaches the manager in a frame, and the four stored counters are then
    // completed to six and saved.
    Step();
    EXPECT_EQ(updates.size(), 1u);
    EXPECT_EQ(SavedProgress(), (Progress{2, 0, 5, 6, 0, 0}));
    EXPECT_EQ(queries.Query<GetAchievementsResponse>(GetAchievementsRequest{}).StrikeThrown, 5);
    EXPECT_EQ(queries.Query<GetAchievementsResponse>(GetAchievementsRequest{}).PerfectScore, 6);
}

// The largest int32_t is 2147483647; one more would be signed overflow, so the win has to leave
// the counter where it is.
TEST_F(AchievementsManagerTest, ACounterStopsAtTheLargestValue) {
    std::vector<std::shared_ptr<AchievementData>> counters = AchievementDataArgs::GetDefault();
    counters[0]->AchievementProgress = std::numeric_limits<int32_t>::max();
    WriteCounters(counters);
    Launch();
    events.Publish<LevelEndInitEvent>({.LevelEndStatus = LevelEndStatus::Win});
    EXPECT_EQ(SavedProgress()[0], std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace game::test
