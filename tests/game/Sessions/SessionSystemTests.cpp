// Session tracking over launches: the record, the user properties, the session events.
#include "tests/game/Analytics/LiveServicesFixture.h"

#include "game/Event/Board/AlternateBoardEvents.h"
#include "game/Event/InGame/AnalyticsEvents.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/Event/Inventory/InventoryEvents.h"
#include "game/Sessions/SessionData.h"

#include "engine/core/Subscription.h"

namespace game::test {
namespace {

// What the tracker publishes.
struct SessionRecorder {
    // Copies of the events in the order they were published; the tests index into these lists, so
    // they first assert the size to avoid reading past the end.
    std::vector<SessionStartEventArgs> starts;
    std::vector<SessionEndEventArgs> ends;
    void OnStart(const SessionStartEventArgs& args) { starts.push_back(args); }
    void OnEnd(const SessionEndEventArgs& args) { ends.push_back(args); }
};

// Attaches the recorder before a test calls Launch(), so the start event published during a launch
// is already caught. The tests then compare three views of one launch: the record in the saves,
// the user properties and the published events.
class SessionSystemTest : public LiveServicesFixture {
protected:
    SessionSystemTest() {
        _start = events.Subscribe<SessionStartEvent, &SessionRecorder::OnStart>(published);
        _end = events.Subscribe<SessionEndEvent, &SessionRecorder::OnEnd>(published);
    }

    // The record a previous launch left, at the clock's time minus hoursAgo.
    SessionData PreviousLaunch(double hoursAgo) const {
        // The values differ from those of a first launch so that a test can tell "kept" from
        // "counted on": a launch after this record brings Count from 4 to 5, while FirstAppVersion
        // and InstallDate must come through unchanged.
        SessionData previous;
        previous.FirstTime = false;
        previous.Count = 4;
        previous.ActiveDays = 3;
        previous.FirstAppVersion = "0.0.9";
        previous.InstallDate = DateTime(2025, 1, 10, 8, 0, 0, DateTimeKind::Utc);
        // A negative hoursAgo puts the previous launch in the future: -5 adds 18000 seconds to the
        // clock's time, which stands for a clock that was set back between launches.
        previous.LastEnterDate = clock.now.AddSeconds(-hoursAgo * 3600.0);
        // Both dates start out equal; the daily-session test overwrites this one to vary it alone.
        previous.LastFirstDailySessionTime = previous.LastEnterDate;
        return previous;
    }

    // Reads the record from the saves and not from the tracker, so an expectation on it also shows
    // that the change was written. The callers dereference the result unchecked, so a record must
    // exist by then.
    std::shared_ptr<SessionData> SavedRecord() const { return saves.ReadFile<SessionData>(); }

    SessionRecorder published;

private:
    // Declared after the recorder, so both subscriptions are destroyed before the object their
    // handlers point to.
    engine::Subscription _start;
    engine::Subscription _end;
};

// No record is written before the launch, so every expected value comes from the tracker's own
// start or from the fixture's inventory.
TEST_F(SessionSystemTest, FirstLaunchEver) {
    Launch();
    const std::shared_ptr<SessionData> saved = SavedRecord();
    EXPECT_FALSE(saved->FirstTime);
    // The three dates are compared with the clock exactly, so nothing may move clock.now between
    // the launch and these lines.
    EXPECT_EQ(saved->InstallDate, clock.now);
    EXPECT_EQ(saved->LastEnterDate, clock.now);
    EXPECT_EQ(saved->LastFirstDailySessionTime, clock.now);
    EXPECT_EQ(saved->FirstAppVersion, platform.ApplicationVersion());
    EXPECT_EQ(saved->Count, 1);
    EXPECT_EQ(saved->ActiveDays, 1);

    EXPECT_EQ(userProperties->TotalSessions, 1);
    EXPECT_EQ(userProperties->NbActiveDays, 1);
    // The property holds only the date as text, year first, without the time of day; the fixture's
    // clock therefore has to stand on 1 March 2025.
    EXPECT_EQ(userProperties->InstallDate, "2025-03-01");
    EXPECT_EQ(userProperties->AppVersion, platform.ApplicationVersion());
    EXPECT_EQ(userProperties->FirstAppVersion, platform.ApplicationVersion());
    EXPECT_EQ(userProperties->NetworkStatus, "Wifi");
    EXPECT_EQ(userProperties->EquippedSkin, "Pirate");
    EXPECT_EQ(userProperties->EquippedBall, "Fire");
    // The vectors are compared element by element, so the order of the owned items counts too, and
    // the separate number property has to agree with the list's length.
    EXPECT_EQ(userProperties->SkinsOwned, (std::vector<std::string>{"Pirate", "Robot"}));
    EXPECT_EQ(userProperties->NumberSkinsOwned, 2);
    EXPECT_EQ(userProperties->BallsOwned, (std::vector<std::string>{"Fire"}));
    EXPECT_EQ(userProperties->NumberBallsOwned, 1);
    EXPECT_EQ(userProperties->BoardsOwned, (std::vector<std::string>{"default"}));
    EXPECT_EQ(userProperties->NumberBoardsOwned, 1);
    EXPECT_EQ(userProperties->StrikeThrown, 7);
    EXPECT_EQ(userProperties->PerfectScore, 1);
    EXPECT_EQ(userProperties->CurrentLevelNumber, 1);

    // A fatal check, because the next lines index the first element and would read an empty vector
    // if the test went on.
    ASSERT_EQ(published.starts.size(), 1u);
    EXPECT_TRUE(published.starts[0].isFirstDailySession) << "the zero date is no calendar day of a real launch";
    EXPECT_EQ(published.starts[0].sessionId, sessions->SessionId());
    EXPECT_EQ(sessions->SessionId().size(), 10u);
}

// The expected activeDays is measured against the 3 that PreviousLaunch() stores: 4 means a day
// was added, 3 that none was.
struct ActiveDayCase {
    double hoursSinceLastLaunch;
    int32_t activeDays;
};

class ActiveDaysTest : public SessionSystemTest, public ::testing::WithParamInterface<ActiveDayCase> {};

// The day count depends on the hours elapsed since the last launch. A gap of 30 or of exactly 24
// hours adds one day to the stored 3, 23 hours add none, and a last launch 5 hours in the future
// leaves the 3 as it is.
TEST_P(ActiveDaysTest, CountAWholeDaySinceThePreviousLaunch) {
    // The record has to be in the saves before Launch(), which is when the tracker picks it up.
    saves.WriteFile(PreviousLaunch(GetParam().hoursSinceLastLaunch));
    Launch();
    EXPECT_EQ(SavedRecord()->ActiveDays, GetParam().activeDays);
    EXPECT_EQ(userProperties->NbActiveDays, GetParam().activeDays);
    // The session count rises from 4 to 5 in every case, also when the day count stands still or
    // the clock went back.
    EXPECT_EQ(SavedRecord()->Count, 5);
    EXPECT_EQ(userProperties->TotalSessions, 5);
    EXPECT_EQ(userProperties->InstallDate, "2025-01-10") << "a later launch keeps the install";
    EXPECT_EQ(userProperties->FirstAppVersion, "0.0.9");
}

INSTANTIATE_TEST_SUITE_P(Gaps, ActiveDaysTest,
                         ::testing::Values(ActiveDayCase{30, 4}, ActiveDayCase{24, 4}, ActiveDayCase{23, 3},
                                           ActiveDayCase{-5, 3}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so the minus sign becomes a prefix: -5 gives
                             // "ClockBack5Hours" and 24 gives "24Hours". The cast drops fractions,
                             // so 23 and 23.5 would collide.
                             const double hours = info.param.hoursSinceLastLaunch;
                             return (hours < 0 ? "ClockBack" : "") + std::to_string(static_cast<int>(std::abs(hours))) +
                                    "Hours";
                         });

struct DailyCase {
    const char* name;
    DateTime lastSession;
    DateTime now;
    bool firstDaily;
};

class FirstDailySessionTest : public SessionSystemTest, public ::testing::WithParamInterface<DailyCase> {};

// Only LastFirstDailySessionTime is set from the case. LastEnterDate still derives from the
// fixture's original clock and can lie after the case's time, so this test checks nothing about
// active days.
TEST_P(FirstDailySessionTest, ComparesUtcCalendarDatesYearIncluded) {
    SessionData previous = PreviousLaunch(1);
    previous.LastFirstDailySessionTime = GetParam().lastSession;
    saves.WriteFile(previous);
    // Moved after PreviousLaunch() has used the old time and before Launch() reads the new one.
    clock.now = GetParam().now;
    Launch();
    ASSERT_EQ(published.starts.size(), 1u);
    EXPECT_EQ(published.starts[0].isFirstDailySession, GetParam().firstDaily);
    // The stored time moves to the current launch even when the session is not the day's first: in
    // SameDay it goes from 08:00 to 23:59.
    EXPECT_EQ(SavedRecord()->LastFirstDailySessionTime, GetParam().now);
}

// Serves as the earlier session in the first two cases and as the current launch in the third.
const DateTime UTC_2025_02_10_0800{2025, 2, 10, 8, 0, 0, DateTimeKind::Utc};

// SameDay lies 15 hours 59 minutes after the last session and NextDay 16 hours 1 minute, so
// crossing midnight decides and not the time elapsed. The other two cases catch a comparison that
// leaves out the year, or one that expects the day of the year to grow: 31 December 2024 is day
// 366, the next day is day 1.
INSTANTIATE_TEST_SUITE_P(
    Dates, FirstDailySessionTest,
    ::testing::Values(
        DailyCase{"SameDay", UTC_2025_02_10_0800, DateTime(2025, 2, 10, 23, 59, 0, DateTimeKind::Utc), false},
        DailyCase{"NextDay", UTC_2025_02_10_0800, DateTime(2025, 2, 11, 0, 1, 0, DateTimeKind::Utc), true},
        DailyCase{"SameDateAYearLater", DateTime(2024, 2, 10, 8, 0, 0, DateTimeKind::Utc), UTC_2025_02_10_0800, true},
        DailyCase{"LeapYearsLastDayAndTheFirstOfTheNext", DateTime(2024, 12, 31, 12, 0, 0, DateTimeKind::Utc),
                  DateTime(2025, 1, 1, 12, 0, 0, DateTimeKind::Utc), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionSystemTest, EveryPausePublishesTheSameSessionWithTheWholeMinutesSinceItsStart) {
    // Ten minutes before midnight, so that the first pause falls on the next date and a duration
    // taken from the time of day alone would come out wrong.
    clock.now = DateTime(2025, 3, 1, 23, 50, 0, DateTimeKind::Utc);
    Launch();
    ASSERT_EQ(published.starts.size(), 1u);
    // Changed after the session started; the end events must carry the state at the pause.
    flow.Fsm().ChangeState(GameStateType::Gameplay);

    clock.AdvanceMinutes(30.5);  // 00:20:30 on the next day
    lifecycle.SetPaused(true);
    lifecycle.SetPaused(false);  // a resume does nothing
    clock.AdvanceMinutes(45);
    lifecycle.SetPaused(true);
    lifecycle.SetPaused(false);
    clock.now = DateTime(2025, 3, 1, 20, 0, 0, DateTimeKind::Utc);  // the clock moved back
    lifecycle.SetPaused(true);

    ASSERT_EQ(published.ends.size(), 3u);
    const std::vector<int32_t> durations = {published.ends[0].sessionDuration, published.ends[1].sessionDuration,
                                            published.ends[2].sessionDuration};
    // Each duration runs from the start at 23:50 and not from the last resume: 30.5 minutes give
    // 30, 30.5 + 45 = 75.5 give 75, and 20:00, which lies before the start, gives 0 instead of a
    // negative number.
    EXPECT_EQ(durations, (std::vector<int32_t>{30, 75, 0}));
    for (const SessionEndEventArgs& end : published.ends) {
        EXPECT_EQ(end.sessionId, published.starts[0].sessionId);
        // The flag is the one settled at the start, although the first two pauses already fall on
        // the following day.
        EXPECT_EQ(end.isFirstDailySession, published.starts[0].isFirstDailySession);
        EXPECT_EQ(end.sessionEndReason, "paused");
        EXPECT_EQ(end.gameContext, "Gameplay");
    }
    EXPECT_EQ(published.starts.size(), 1u) << "a resume starts no new session";
}

// The launch waits for the migration and then for the inventory; a pause meanwhile publishes
// nothing.
TEST_F(SessionSystemTest, WaitsForTheMigrationAndTheInventoryAndAPauseBeforeTheStartPublishesNothing) {
    migration.isMigrating = true;
    // With false the inventory stays unready until ReadyInventory() below, which lets the test see
    // the two waits one after the other.
    Launch(false);
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(sessions->Data(), nullptr) << "nothing is loaded during a migration";
    EXPECT_EQ(saves.SaveCount<SessionData>(), 0);

    migration.isMigrating = false;
    Step();
    ASSERT_NE(sessions->Data(), nullptr);
    EXPECT_EQ(sessions->Data()->Count, 1) << "the launch is counted";
    // Paused in the state between the two waits: the record is loaded and counted, but no session
    // id exists that an end event could carry.
    lifecycle.SetPaused(true);
    lifecycle.SetPaused(false);
    EXPECT_TRUE(sessions->SessionId().empty()) << "the inventory is not ready: no session yet";
    EXPECT_TRUE(published.ends.empty());

    ReadyInventory();
    Step();
    ASSERT_EQ(published.starts.size(), 1u);
    EXPECT_EQ(userProperties->EquippedSkin, "Pirate");
}

TEST_F(SessionSystemTest, PlayTimeAddsTheSessionsWholeMinutesAndSavesOncePerNewMinute) {
    SessionData previous = PreviousLaunch(1);
    previous.ActivePlaytime = 2;
    saves.WriteFile(previous);
    Launch();  // the session starts and the frame's update follows
    EXPECT_EQ(userProperties->ActivePlaytime, 2);
    // Taken after the launch, which saves the record itself, so that only the saves for play time
    // are counted below.
    const int savesAtStart = saves.SaveCount<SessionData>();
    // 150 seconds hold two whole minutes, so the stored 2 becomes 4. The value changes at 60 and
    // at 120 seconds, and the other updates must not write.
    for (int second = 0; second < 150; ++second) Step(1.0);
    EXPECT_EQ(userProperties->ActivePlaytime, 4);
    EXPECT_EQ(SavedRecord()->ActivePlaytime, 4);
    EXPECT_EQ(saves.SaveCount<SessionData>(), savesAtStart + 2) << "one save for each of minutes 3 and 4";
}

// Stored minutes of 0 make no save until the first whole minute; before the session has
// started the play time reads 0 and nothing is written.
TEST_F(SessionSystemTest, ThePlayTimeIsWrittenOnlyFromTheSessionStartOn) {
    migration.isMigrating = true;
    Launch();
    // Ninety seconds would already make one whole minute if time before the session counted.
    for (int second = 0; second < 90; ++second) Step(1.0);
    EXPECT_EQ(userProperties->ActivePlaytime, 0);
    EXPECT_EQ(saves.SaveCount<SessionData>(), 0);
    migration.isMigrating = false;
    // The order follows the tracker's waits: this step lets it load the record after the
    // migration, then the inventory settles, and the next step starts the session.
    Step();
    SettleInventory();
    Step();
    const int savesAtStart = saves.SaveCount<SessionData>();
    for (int second = 0; second < 59; ++second) Step(1.0);
    EXPECT_EQ(saves.SaveCount<SessionData>(), savesAtStart) << "the real time before the session does not count";
    // The sixtieth second completes the first minute and brings exactly one save.
    Step(1.0);
    EXPECT_EQ(userProperties->ActivePlaytime, 1);
    EXPECT_EQ(saves.SaveCount<SessionData>(), savesAtStart + 1);
}

TEST_F(SessionSystemTest, LevelEndsInventoryChangesAndTheAlternateBoardKeepThePropertiesCurrent) {
    Launch();
    // Lost and won levels both count as attempts, so two losses and a win give 3.
    for (LevelEndStatus status : {LevelEndStatus::Lose, LevelEndStatus::Lose, LevelEndStatus::Win})
        events.Publish<LevelEndInitEvent>({.LevelEndStatus = status});
    EXPECT_EQ(SavedRecord()->TotalLevelAttempt, 3);
    EXPECT_EQ(userProperties->TotalLevelAttempt, 3);

    // Changing the inventory data has no effect by itself; the event below makes the tracker read
    // it again.
    game.ownedBalls.push_back(&game.robot);
    game.equippedSkin = nullptr;
    events.Publish<Inventory::Events::InventoryChangedEvent>({.ItemsChanged = true, .EquipmentChanged = true});
    EXPECT_EQ(userProperties->NumberBallsOwned, 2);
    EXPECT_EQ(userProperties->EquippedSkin, "Pirate") << "nothing equipped leaves the property as it was";

    // The first board event saves once. The second one repeats the same status, so the total must
    // stay at one more than this.
    const int before = saves.SaveCount<SessionData>();
    events.Publish<Board::Events::AlternateBoardStatusChangeEvent>({.IsEnabled = true, .IsBought = true});
    EXPECT_EQ(userProperties->BoardsOwned, (std::vector<std::string>{"default", "nice"}));
    EXPECT_EQ(userProperties->NumberBoardsOwned, 2);
    EXPECT_TRUE(SavedRecord()->HasAlternativeBoard);
    events.Publish<Board::Events::AlternateBoardStatusChangeEvent>({.IsEnabled = true, .IsBought = true});
    EXPECT_EQ(saves.SaveCount<SessionData>(), before + 1) << "the board already owned and on: nothing";
}

}  // namespace
}  // namespace game::test
