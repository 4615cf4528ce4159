/*
 * Drives the inventory service through events and queries and checks its record, its log, its
 * change announcements and its save file. A test may first write a record, then calls Start to
 * bring the service to ready, publishes requests and reads the results. Saves stay pending until
 * CompleteSaves, which separates what a request does at once from what waits for its save. The
 * fixture collects announcements as pairs in the order they arrive, and Start empties that list
 * and the log so that a test sees its own effects alone.
 */
#include "tests/game/Inventory/DeferredSaveSystem.h"
#include "tests/game/Inventory/TestCatalogue.h"

#include "game/Event/EventAggregator.h"
#include "game/Event/Inventory/InventoryEvents.h"
#include "game/Event/Inventory/ShopEvents.h"
#include "game/Inventory/InventoryService.h"
#include "game/Migration/MigrationHandler.h"
#include "game/Query/QueryService.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using namespace Inventory::Events;
using namespace Inventory::Queries;

using Change = std::pair<bool, bool>;  // ItemsChanged, EquipmentChanged

// The service on the real buses, with saves that finish when the test says so. Frames are
// 0.1 s of game time.
class InventoryServiceTest : public ::testing::Test {
protected:
    // Fixes the catalogue order as Ball_Red, Ball_Blue, Char_Rookie, Char_Ninja, Ball_Gold, which
    // the test of all items relies on. The subscription comes before the service is constructed,
    // so no announcement can be missed.
    InventoryServiceTest() {
        catalogue.Ball("Ball_Red", true).Ball("Ball_Blue").Character("Char_Rookie", true).Character("Char_Ninja");
        catalogue.AdBall("Ball_Gold", 2);
        _changes = events.Subscribe<InventoryChangedEvent, &InventoryServiceTest::OnChanged>(*this);
        service.Construct(saves, events, queries, catalogue.items, migration, scheduler);
    }

    // Time moves before the tick, so a task resumed by the tick already sees the new time.
    void Frame() {
        time.Advance(0.1);
        scheduler.Tick();
    }
    // Initialises with the record as given, runs until ready and finishes the saves it asked for.
    void Start() {
        // Kept in a member so the task outlives this method.
        _initialization = service.InitializeAsync();
        // At most 20 frames, 2 s of game time, so a service that never gets ready fails the test
        // instead of hanging it.
        for (int i = 0; i < 20 && !service.IsInitialized(); ++i) Frame();
        // A fatal check in a helper leaves the helper alone: the test is marked failed, but its
        // body goes on after Start.
        ASSERT_TRUE(service.IsInitialized());
        // Finished before the lists are cleared, so announcements that wait for these saves are
        // cleared with them. The save count is not reset: after a first start it stands at 1.
        saves.CompleteSaves();
        changes.clear();
        log.Clear();
    }
    // A record owning these items, the first ball and the first character of them equipped.
    void GivenRecord(std::vector<std::string> owned, std::optional<std::string> ball,
                     std::optional<std::string> character) {
        InventoryData data;
        // An empty optional equals no id, so a slot without an item flags nothing. The comparison
        // has to come before the moves below, which take the strings out of both optionals.
        for (const std::string& id : owned) data.OwnedItems.emplace_back(id, id == ball || id == character);
        data.EquippedBallSkinId = std::move(ball);
        data.EquippedCharacterSkinId = std::move(character);
        // Writes the file directly, without a save request, so SaveCount stays 0.
        saves.WriteFile(data);
    }

    const InventoryData& Record() const { return *service.Data(); }
    bool IsEquippedFlag(const std::string& id) const {
        for (const auto& item : Record().OwnedItems)
            if (item.ItemId == id) return item.IsEquipped;
        // Without this failure, a check that the flag is false would also pass for an item that is
        // not owned at all.
        ADD_FAILURE() << id << " is not owned";
        return false;
    }
    // Asks through the query bus rather than the record, so it also covers the lookup in the
    // catalogue. Null means an empty slot or an id the catalogue lacks.
    const InventoryItemSO* Equipped(ItemType type) {
        const auto answer = queries.Query<GetEquippedItemResponse>(GetEquippedItemRequest{.ItemType = type});
        EXPECT_EQ(answer.HasEquipped, answer.Item != nullptr);
        return answer.Item;
    }
    std::vector<std::string> Ids(const std::vector<const InventoryItemSO*>& items) const {
        std::vector<std::string> ids;
        for (const InventoryItemSO* item : items) ids.push_back(item->ItemId());
        return ids;
    }

    void OnChanged(const InventoryChangedEventArgs& args) {
        changes.emplace_back(args.ItemsChanged, args.EquipmentChanged);
    }

    engine::LogCapture log;
    engine::Time time;
    engine::Scheduler scheduler{time};
    EventAggregator events;
    QueryService queries;
    MigrationHandler migration;
    DeferredSaveSystem saves;
    TestCatalogue catalogue;
    InventoryService service;
    std::vector<Change> changes;

private:
    // Declared after the service and the buses and therefore destroyed before them, so neither the
    // subscription nor the running task outlives what it uses.
    engine::Subscription _changes;
    engine::Task<void> _initialization;
};

TEST_F(InventoryServiceTest, FirstStartOwnsAndEquipsTheDefaultsSavedOnceAndReadyHalfASecondLater) {
    // No frame has run before the checks that follow: the coroutine must load, grant both defaults
    // and request its save before it first suspends for time.
    auto initialization = service.InitializeAsync();
    EXPECT_EQ(Record().OwnedItems.size(), 2u);
    EXPECT_EQ(Record().OwnedItems[0].ItemId, "Ball_Red");
    EXPECT_EQ(Record().OwnedItems[1].ItemId, "Char_Rookie");
    EXPECT_TRUE(IsEquippedFlag("Ball_Red"));
    EXPECT_TRUE(IsEquippedFlag("Char_Rookie"));
    EXPECT_EQ(Record().EquippedBallSkinId, "Ball_Red");
    EXPECT_EQ(Record().EquippedCharacterSkinId, "Char_Rookie");
    // One save covers both defaults.
    EXPECT_EQ(saves.SaveCount(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Added and equipped default ball skin: Ball_Red"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Added and equipped default character skin: Char_Rookie"));
    EXPECT_EQ(Equipped(ItemType::BallSkin), catalogue.Item("Ball_Red")) << "answers before it is ready";

    // Four frames are 0.4 s, short of the half second. Two more make 0.6 s; the spare frame keeps
    // rounding in the sum of 0.1 steps from deciding the result.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_FALSE(service.IsInitialized());
    Frame();
    Frame();
    // Ready while the save is still pending, so starting up does not wait for the file to be
    // written.
    EXPECT_TRUE(service.IsInitialized());
    saves.CompleteSaves();
    // ReadFile answers a default record when there is no file, so the two items prove that the
    // save arrived.
    EXPECT_EQ(saves.ReadFile<InventoryData>()->OwnedItems.size(), 2u);
    EXPECT_EQ(saves.SaveCount(), 1);
    EXPECT_TRUE(changes.empty());
}

TEST_F(InventoryServiceTest, LoadWaitsForTheMigrationAndALoadedRecordGetsNoDefaults) {
    GivenRecord({"Ball_Blue"}, "Ball_Blue", std::nullopt);
    migration.isMigrating = true;
    auto initialization = service.InitializeAsync();
    Frame();
    Frame();
    // Two frames pass without a load while the migration runs; the first frame after it ends must
    // load.
    EXPECT_EQ(saves.LoadCount(), 0);
    migration.isMigrating = false;
    Frame();
    EXPECT_EQ(saves.LoadCount(), 1);
    ASSERT_EQ(Record().OwnedItems.size(), 1u);
    EXPECT_EQ(saves.SaveCount(), 0);
    // The catalogue has a default character, yet the slot stays empty: defaults go to a first
    // start, not to gaps in a loaded record.
    EXPECT_EQ(Equipped(ItemType::CharacterSkin), nullptr);
}

TEST_F(InventoryServiceTest, CatalogueWithoutADefaultBallGrantsOnlyTheCharacter) {
    TestCatalogue other;
    other.Ball("Ball_Plain").Character("Char_Default", true);
    InventoryService second;
    // Shares the buses with the fixture's own service, which is never initialised here. The
    // queries below must be answered from this later one, as Char_Default exists in its catalogue
    // alone.
    second.Construct(saves, events, queries, other.items, migration, scheduler);
    auto initialization = second.InitializeAsync();
    ASSERT_EQ(second.Data()->OwnedItems.size(), 1u);
    EXPECT_FALSE(second.Data()->EquippedBallSkinId.has_value());
    EXPECT_EQ(Equipped(ItemType::BallSkin), nullptr);
    EXPECT_EQ(Equipped(ItemType::CharacterSkin), other.Item("Char_Default"));
}

TEST_F(InventoryServiceTest, IdsTheCatalogueNoLongerHoldsStayInTheFileAndTheQueriesSkipThem) {
    GivenRecord({"Ball_Old", "Ball_Blue", "Char_Old"}, "Ball_Old", "Char_Old");
    Start();
    // Of the three owned ids the catalogue knows just Ball_Blue, and the answer consists of
    // catalogue items, so the other two drop out.
    EXPECT_EQ(Ids(queries.Query<GetOwnedItemsResponse>(GetOwnedItemsRequest{}).Items),
              std::vector<std::string>{"Ball_Blue"});
    EXPECT_EQ(Equipped(ItemType::BallSkin), nullptr);
    EXPECT_EQ(Equipped(ItemType::CharacterSkin), nullptr);
    EXPECT_FALSE(queries.Query<GetItemResponse>(GetItemRequest{.ItemId = "Ball_Old"}).ItemFound);
    // Ownership is answered from the record's ids, so an item without a catalogue entry still
    // counts as owned.
    EXPECT_TRUE(queries.Query<HasItemResponse>(HasItemRequest{.ItemId = "Ball_Old"}).HasItem);

    // An unrelated change makes the service write the record again, which shows that the unknown
    // ids survive a save: the three given and Char_Ninja make 4.
    events.Publish<AddItemEvent>({.ItemId = "Char_Ninja", .AutoEquip = false});
    saves.CompleteSaves();
    const auto file = saves.ReadFile<InventoryData>();
    ASSERT_EQ(file->OwnedItems.size(), 4u);
    EXPECT_EQ(file->OwnedItems[0].ItemId, "Ball_Old");
    EXPECT_EQ(file->EquippedBallSkinId, "Ball_Old");
}

TEST_F(InventoryServiceTest, EquipSwitchesTheTwoFlagsAndAnnouncesAfterItsSave) {
    GivenRecord({"Ball_Red", "Ball_Blue", "Char_Rookie"}, "Ball_Red", "Char_Rookie");
    Start();
    // Publish returns with the record already changed and the save still pending, so the checks up
    // to CompleteSaves see the state in between.
    events.Publish<EquipItemEvent>({.ItemId = "Ball_Blue", .ItemType = ItemType::BallSkin});
    EXPECT_FALSE(IsEquippedFlag("Ball_Red"));
    EXPECT_TRUE(IsEquippedFlag("Ball_Blue"));
    // Switching balls must leave the flag of the equipped character alone.
    EXPECT_TRUE(IsEquippedFlag("Char_Rookie"));
    EXPECT_EQ(Equipped(ItemType::BallSkin), catalogue.Item("Ball_Blue"));
    EXPECT_EQ(log.Messages(engine::LogLevel::Info),
              (std::vector<std::string>{"Unequipped ball skin: Ball_Red", "Equipped ball skin: Ball_Blue"}));
    EXPECT_TRUE(changes.empty()) << "announced only once the save has completed";

    // Completing a save stores the text before the waiting service resumes, and all of that
    // happens inside this call, so no frame is needed before the checks.
    saves.CompleteSaves();
    EXPECT_EQ(changes, std::vector<Change>{Change(false, true)});
    EXPECT_EQ(saves.ReadFile<InventoryData>()->EquippedBallSkinId, "Ball_Blue");
}

TEST_F(InventoryServiceTest, AddWithAutoEquipAnnouncesAtOnceThenAgainAfterTheEquipsSave) {
    Start();
    events.Publish<AddItemEvent>({.ItemId = "Char_Ninja", .AutoEquip = true});
    ASSERT_EQ(Record().OwnedItems.size(), 3u);
    EXPECT_TRUE(IsEquippedFlag("Char_Ninja"));
    EXPECT_FALSE(IsEquippedFlag("Char_Rookie"));
    // The addition is announced while saves are pending and already reports the equipment as
    // changed, because the equip has altered the record by then.
    EXPECT_EQ(changes, std::vector<Change>{Change(true, true)});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Added item Char_Ninja to inventory"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Auto-equipped item Char_Ninja"));
    saves.CompleteSaves();
    // The second pair comes from the equip itself once its save has finished; the items did not
    // change again.
    EXPECT_EQ(changes, (std::vector<Change>{Change(true, true), Change(false, true)}));
}

TEST_F(InventoryServiceTest, AddWithoutAutoEquipAppendsSavesAndAnnouncesOnlyTheItems) {
    Start();
    events.Publish<AddItemEvent>({.ItemId = "Ball_Blue", .AutoEquip = false});
    // Announced before its save completes, unlike an equip. The second value is false because no
    // slot was touched.
    EXPECT_EQ(changes, std::vector<Change>{Change(true, false)});
    EXPECT_FALSE(IsEquippedFlag("Ball_Blue"));
    EXPECT_EQ(Equipped(ItemType::BallSkin), catalogue.Item("Ball_Red"));
    EXPECT_EQ(saves.PendingSaves(), 1u);
    saves.CompleteSaves();
    EXPECT_EQ(saves.ReadFile<InventoryData>()->OwnedItems.back().ItemId, "Ball_Blue");
}

// A request the service must turn down and the single log line expected for it. The request takes
// the bus as a parameter because the cases are built before any fixture exists.
struct RefusedCase {
    const char* name;
    std::function<void(IEventAggregator&)> request;
    engine::LogLevel level;
    std::string line;
};

class RefusedRequest : public InventoryServiceTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedRequest, LogsOneLineAndChangesNothing) {
    Start();
    // The whole record as text, so a change to any saved field would show and not just one to the
    // items or slots.
    const std::string before = SaveSerializer::ToJsonText(Record());
    GetParam().request(events);
    // Lets a save requested by mistake finish, so that an announcement waiting for it would be
    // caught below.
    saves.CompleteSaves();
    // Fatal, because the next lines read the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, GetParam().level);
    EXPECT_EQ(log.Lines()[0].message, GetParam().line);
    EXPECT_EQ(SaveSerializer::ToJsonText(Record()), before);
    EXPECT_EQ(saves.SaveCount(), 1) << "only the first start's";
    EXPECT_TRUE(changes.empty());
}

// The last argument turns each case's name into part of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRequest,
    ::testing::Values(RefusedCase{"AddOwned",
                                  [](IEventAggregator& e) {
                                      // Ball_Red is owned from the first start as the default
                                      // ball.
                                      e.Publish<AddItemEvent>({"Ball_Red", true});
                                  },
                                  engine::LogLevel::Warning, "Item Ball_Red already in inventory"},
                      RefusedCase{"AddUnknown",
                                  [](IEventAggregator& e) {
                                      e.Publish<AddItemEvent>({"Ball_None", true});
                                  },
                                  engine::LogLevel::Error, "Item with ID Ball_None not found in available items"},
                      RefusedCase{"EquipUnowned",
                                  [](IEventAggregator& e) {
                                      e.Publish<EquipItemEvent>({"Ball_Blue", ItemType::BallSkin});
                                  },
                                  engine::LogLevel::Warning, "Cannot equip item Ball_Blue - not owned"},
                      RefusedCase{"EquipIntoTheOtherSlot",
                                  [](IEventAggregator& e) {
                                      // Char_Rookie is owned, so the refusal is due to the slot
                                      // and not to ownership.
                                      e.Publish<EquipItemEvent>({"Char_Rookie", ItemType::BallSkin});
                                  },
                                  engine::LogLevel::Warning,
                                  "Cannot equip item Char_Rookie as BallSkin - it is a CharacterSkin"},
                      RefusedCase{"RemoveUnowned",
                                  [](IEventAggregator& e) { e.Publish<RemoveItemEvent>({"Ball_Blue"}); },
                                  engine::LogLevel::Warning, "Item Ball_Blue not found in inventory"},
                      RefusedCase{"CompleteWithoutProgress",
                                  [](IEventAggregator& e) {
                                      // This refusal is silent, so a line of the test's own
                                      // follows to satisfy the shared check for exactly one line;
                                      // anything logged by the completion would make it two.
                                      e.Publish<RewardProgressCompletedEvent>({"Ball_Gold", 1});
                                      engine::Log::Info("nothing else");  // the completion itself logs nothing
                                  },
                                  engine::LogLevel::Info, "nothing else"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F(InventoryServiceTest, SecondOfTwoAdvertisementsUnlocksEquipsAndDropsTheProgress) {
    Start();
    events.Publish<CreateItemRewardProgressEvent>({.ItemId = "Ball_Gold", .RequiredCount = 2});
    // The answer points into the service's record. It shows the count rising to 1 below, but must
    // not be read after the second completion, which removes the entry; the later check therefore
    // asks again.
    const auto progress = queries.Query<GetRewardProgressResponse>(GetRewardProgressRequest{.ItemId = "Ball_Gold"});
    ASSERT_TRUE(progress.HasProgress);
    EXPECT_EQ(progress.Progress->CurrentCount, 0);
    // Starting to count advertisements changes neither items nor equipment, so nothing is
    // announced.
    EXPECT_TRUE(changes.empty());

    events.Publish<RewardProgressCompletedEvent>({.ItemId = "Ball_Gold", .CompletedCount = 1});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Reward progress for Ball_Gold: 1/2"));
    EXPECT_EQ(progress.Progress->CurrentCount, 1) << "the answer is the live record";
    EXPECT_FALSE(queries.Query<HasItemResponse>(HasItemRequest{.ItemId = "Ball_Gold"}).HasItem);

    // The count goes from 1 to 2 and reaches the required 2, so this one call adds the item,
    // equips it and removes the progress.
    events.Publish<RewardProgressCompletedEvent>({.ItemId = "Ball_Gold", .CompletedCount = 1});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Reward progress for Ball_Gold: 2/2"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Item Ball_Gold unlocked after watching 2 ads!"));
    EXPECT_TRUE(queries.Query<HasItemResponse>(HasItemRequest{.ItemId = "Ball_Gold"}).HasItem);
    EXPECT_FALSE(queries.Query<GetRewardProgressResponse>(GetRewardProgressRequest{.ItemId = "Ball_Gold"}).HasProgress);
    saves.CompleteSaves();
    EXPECT_EQ(Equipped(ItemType::BallSkin), catalogue.Item("Ball_Gold"));
    EXPECT_EQ(changes, (std::vector<Change>{Change(true, true), Change(false, true)}));
    const auto file = saves.ReadFile<InventoryData>();
    // Each save holds the text taken when it was requested and saves finish in that order, so the
    // file ends with the last one. That one must have been requested after the progress was
    // removed.
    EXPECT_TRUE(file->RewardProgresses.empty());
    EXPECT_EQ(file->EquippedBallSkinId, "Ball_Gold");
}

TEST_F(InventoryServiceTest, CompletionForAnOwnedItemIsRefusedButStillDropsTheProgress) {
    GivenRecord({"Ball_Red", "Ball_Gold", "Char_Rookie"}, "Ball_Red", "Char_Rookie");
    Start();
    // With one advertisement required, the single completion below takes the count from 0 to 1 and
    // tries to add an item that is already owned.
    events.Publish<CreateItemRewardProgressEvent>({.ItemId = "Ball_Gold", .RequiredCount = 1});
    events.Publish<RewardProgressCompletedEvent>({.ItemId = "Ball_Gold", .CompletedCount = 1});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Item Ball_Gold already in inventory"));
    EXPECT_TRUE(Record().RewardProgresses.empty());
    // The refused addition does not equip the item either, although a successful unlock would.
    EXPECT_EQ(Equipped(ItemType::BallSkin), catalogue.Item("Ball_Red"));
    saves.CompleteSaves();
    // The removal has to reach the file as well, or the finished progress would be back after the
    // next load.
    EXPECT_TRUE(saves.ReadFile<InventoryData>()->RewardProgresses.empty());
}

TEST_F(InventoryServiceTest, RemovingTheEquippedCharacterEmptiesItsSlotWithoutASave) {
    Start();
    const int savesBefore = saves.SaveCount();
    events.Publish<RemoveItemEvent>({.ItemId = "Char_Rookie"});
    EXPECT_FALSE(Record().EquippedCharacterSkinId.has_value());
    // Both values are true because the removed item was also the equipped one.
    EXPECT_EQ(changes, std::vector<Change>{Change(true, true)});
    EXPECT_EQ(saves.SaveCount(), savesBefore);

    // Unequipping does request a save, and it writes the whole record. The file therefore goes
    // from two items to one, although the removal asked for no save.
    events.Publish<UnequipItemEvent>({.ItemType = ItemType::BallSkin});
    EXPECT_FALSE(IsEquippedFlag("Ball_Red"));
    EXPECT_FALSE(Record().EquippedBallSkinId.has_value());
    saves.CompleteSaves();
    EXPECT_EQ(changes, (std::vector<Change>{Change(true, true), Change(false, true)}));
    EXPECT_EQ(saves.ReadFile<InventoryData>()->OwnedItems.size(), 1u) << "the unequip's save carries the removal";
}

TEST_F(InventoryServiceTest, AllItemsFollowTheCatalogueOrderWithTheirStates) {
    // Acquired in an order that differs from the catalogue's, so the two orders checked below
    // cannot be confused.
    GivenRecord({"Char_Ninja", "Ball_Blue", "Char_Rookie"}, "Ball_Blue", "Char_Ninja");
    Start();
    events.Publish<CreateItemRewardProgressEvent>({.ItemId = "Ball_Gold", .RequiredCount = 2});

    const auto owned =
        queries.Query<GetAllItemsResponse>(GetAllItemsRequest{.FilterType = std::nullopt, .OnlyShowOwned = true}).Items;
    std::vector<std::string> ownedIds;
    for (const ItemInfo& info : owned) ownedIds.push_back(info.Item->ItemId());
    EXPECT_EQ(ownedIds, (std::vector<std::string>{"Ball_Blue", "Char_Rookie", "Char_Ninja"})) << "catalogue order";

    // Without the owned filter the answer includes items the player lacks: all three balls, with
    // Ball_Red locked because this record does not own it.
    const auto balls = queries.Query<GetAllItemsResponse>(GetAllItemsRequest{.FilterType = ItemType::BallSkin}).Items;
    ASSERT_EQ(balls.size(), 3u);
    EXPECT_EQ(balls[0].Item->ItemId(), "Ball_Red");
    EXPECT_TRUE(balls[0].IsLocked);
    EXPECT_FALSE(balls[0].IsEquipped);
    EXPECT_TRUE(balls[1].IsOwned && balls[1].IsEquipped && !balls[1].IsLocked);
    EXPECT_EQ(balls[2].Item->ItemId(), "Ball_Gold");
    ASSERT_NE(balls[2].RewardProgress, nullptr);
    EXPECT_EQ(balls[2].RewardProgress->RequiredCount, 2);
    EXPECT_EQ(
        Ids(queries.Query<GetOwnedItemsResponse>(GetOwnedItemsRequest{.FilterType = ItemType::CharacterSkin}).Items),
        (std::vector<std::string>{"Char_Ninja", "Char_Rookie"}))
        << "acquisition order";
}

TEST(InventoryItemsContainerSO, RandomBallIsDecidedByTheClassAndNullWithoutBalls) {
    TestCatalogue catalogue;
    // A fixed seed makes the draws the same in every run.
    engine::Random random(3);
    EXPECT_EQ(catalogue.items.GetRandomBallItem(random), nullptr);
    // Characters stand between the balls, so a draw that picked from all items would soon return
    // one of them and fail the set comparison.
    catalogue.Character("Char_A").Ball("Ball_A").Character("Char_B").Ball("Ball_B");
    std::set<const InventoryItemSO*> drawn;
    for (int i = 0; i < 50; ++i) drawn.insert(catalogue.items.GetRandomBallItem(random));
    EXPECT_EQ(drawn, (std::set<const InventoryItemSO*>{catalogue.Item("Ball_A"), catalogue.Item("Ball_B")}));
}

TEST(InventoryData, FileNamesTheNestedTypesWithTheirOuterClass) {
    InventoryData data;
    data.OwnedItems.emplace_back("Ball_Red", true);
    // A fixed date makes the comparison after reading exact and independent of the clock.
    data.OwnedItems.back().AcquisitionDate = DateTime(2024, 1, 2, 3, 4, 5, DateTimeKind::Utc);
    data.RewardProgresses.emplace_back("Ball_Gold", 3);
    data.EquippedBallSkinId = "Ball_Red";
    const std::string text = SaveSerializer::ToJsonText(data);
    // These strings are part of the file format. The plus sign joins the outer and the nested
    // type, and the search includes the space after the colon, so the layout of the text matters
    // too.
    EXPECT_NE(text.find("\"$type\": \"InventoryData+OwnedItem, GameCore\""), std::string::npos);
    EXPECT_NE(text.find("\"$type\": \"InventoryData+RewardProgress, GameCore\""), std::string::npos);
    // An empty slot is written as an explicit null, not left out.
    EXPECT_NE(text.find("\"EquippedCharacterSkinId\": null"), std::string::npos);

    const auto read = SaveSerializer::FromJsonText<InventoryData>(text);
    ASSERT_EQ(read->OwnedItems.size(), 1u);
    EXPECT_EQ(read->OwnedItems[0].AcquisitionDate, data.OwnedItems[0].AcquisitionDate);
    EXPECT_TRUE(read->OwnedItems[0].IsEquipped);
    EXPECT_EQ(read->RewardProgresses[0].RequiredCount, 3);
    EXPECT_EQ(read->RewardProgresses[0].CurrentCount, 0);
    // The record name is the id the file is stored under, so changing it would leave existing
    // saves unfound.
    EXPECT_EQ(SaveRecordName<InventoryData>(), "InventoryData");
}

}  // namespace
}  // namespace game::testing
