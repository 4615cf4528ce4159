// The free tickets for an advertisement: the manager's rule and record on the real buses, and
// the main menu's button with its countdown, driven by game time and a clock the test sets.
#include "tests/game/Board/FakeSaveSystem.h"
#include "tests/game/Core/ManualUtcClock.h"
#include "tests/game/Monetization/FakeMonetizationService.h"
#include "tests/game/UI/GameFlowFixture.h"

#include "game/Event/InGame/AdEvents.h"
#include "game/Event/InGame/CurrencyEvents.h"
#include "game/Event/InGame/RewardEvents.h"
#include "game/FreeTicketReward/FreeTicketRewardData.h"
#include "game/FreeTicketReward/FreeTicketRewardManager.h"
#include "game/FreeTicketReward/UI/FreeTicketButton.h"
#include "game/FreeTicketReward/UI/FreeTicketRewardUIManager.h"
#include "game/SharedTypes/CurrencyDataSO.h"

#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace game::test {
namespace {

using engine::LogLevel;

class FreeTicketRewardTest : public GameFlowFixture {
protected:
    // The canvas, button and manager are put in the scene here but come to life in Start, which
    // leaves a test time to hold loads or write a record first. The ticket can be passed on
    // because members are initialized before this body runs.
    FreeTicketRewardTest() {
        engine::Canvas& canvas = engine::ui::MakeCanvas(scene, "Canvas");
        button = &MakeFreeTicketButton(
            canvas, engine::ui::Layout::At(engine::ui::BOTTOM_RIGHT, {-20, 320}, FREE_TICKET_BUTTON_SIZE));
        manager = &scene.CreateObject("FreeTicketReward").AddComponent<FreeTicketRewardManager>(ticket);
    }

    // The fakes are registered as instances, so the objects a test changes or inspects are the
    // same ones the game code receives. The scheduler and time come from the fixture's frame,
    // which lets its steps drive them.
    void Register(engine::di::ScopeBuilder& builder) override {
        builder.RegisterInstance(saves).As<ISaveSystem>();
        builder.RegisterInstance(front).As<IMonetizationService>();
        builder.RegisterInstance(clock).As<IUtcClock>();
        builder.RegisterInstance(frame.scheduler);
        builder.RegisterInstance(frame.time);
    }

    // Starts with the record claimed `secondsAgo` before the clock's now (none: no file).
    void Start(std::optional<int64_t> secondsAgo = std::nullopt) {
        if (secondsAgo) {
            FreeTicketRewardData record;
            // A negative age puts the claim in the future: -3600 stores a time one hour ahead of
            // the clock. The file has to be written before Activate, which sets off the load.
            record.LastRewardTimestamp = clock.now.ToUnixSeconds() - *secondsAgo;
            record.IsRewardAvailable = false;
            saves.WriteFile(record);
        }
        Activate();
        Step();
    }
    // Past the button's bind.
    void StartBound(std::optional<int64_t> secondsAgo = std::nullopt) {
        Start(secondsAgo);
        // The wait for the bind moves the wall clock too, so a cooldown started by the record is
        // already shorter by this delay when the test body goes on.
        Seconds(FreeTicketRewardUIManager::BIND_DELAY_SECONDS);
        // A failed ASSERT in a helper returns from the helper alone; the calling test keeps
        // running.
        ASSERT_TRUE(button->IsBound());
    }
    // Game time and the wall clock move on together, in frames of a quarter second (exact in
    // binary, so that the countdown's ticks fall on whole seconds).
    void Seconds(double seconds) {
        // One second is four frames. A length that is not a multiple of 0.25 is rounded up to the
        // next whole frame, and the small threshold keeps a rounding remainder from adding one
        // more. The clock moves before the step, so the frame already sees the new time.
        for (double left = seconds; left > 1e-9; left -= 0.25) {
            clock.AdvanceSeconds(0.25);
            Step(0.25);
        }
    }

    engine::GameObject& ButtonObject() { return button->GetGameObject(); }
    std::string Label() {
        return ButtonObject().FindChild(FREE_TICKET_COOLDOWN)->GetComponent<engine::Text>()->GetText();
    }
    bool Pressable() { return ButtonObject().GetComponent<engine::Button>()->CanAct(); }
    void Press() {
        Tap(ButtonObject());
        Step();
    }
    GetFreeTicketRewardStatusResponse Status() {
        return queries.Query<GetFreeTicketRewardStatusResponse>(GetFreeTicketRewardStatusRequest{});
    }
    // Dereferences the read, so it needs a record on file, written by Start or saved by the
    // manager.
    int64_t SavedClaim() { return saves.ReadFile<FreeTicketRewardData>()->LastRewardTimestamp; }
    // The accepted advertisement plays out: optionally its reward, then its close.
    void Watch(bool rewarded) {
        // The reward is published ahead of the close, so the manager is still waiting for the
        // advertisement when it arrives. A close without a reward ends the wait unpaid.
        if (rewarded) events.Publish<RewardedAdReceivedRewardEvent>({});
        events.Publish<RewardedAdHiddenEvent>({});
        Step();
    }

    engine::LogCapture log;
    CurrencyDataSO ticket{"1", "Ticket"};
    testing::FakeSaveSystem saves;
    FakeFront front;
    ManualUtcClock clock;
    EventCounter<CurrencyAddedEvent> credits{events};
    EventCounter<FreeTicketRewardClaimedEvent> claims{events};
    EventCounter<FreeTicketRewardAvailabilityChangedEvent> changes{events};
    FreeTicketRewardUIManager* button = nullptr;
    FreeTicketRewardManager* manager = nullptr;
};

TEST_F(FreeTicketRewardTest, AFirstLaunchAnnouncesTheRewardAvailableSavesItAndTheButtonReadsReady) {
    Start();
    // At least one, not exactly one: the test of a claim pins the exact number of announcements,
    // and does so for a record that has been claimed.
    EXPECT_GE(changes.count, 1);
    EXPECT_TRUE(changes.last.IsAvailable);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Reward availability changed: True"));
    EXPECT_GE(saves.SaveCount<FreeTicketRewardData>(), 1);
    EXPECT_EQ(Status().IsAvailable, true);
    EXPECT_EQ(Status().RemainingCooldown, 0.0f);
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Remaining cooldown: 0")) << "a reward never claimed logs no wait";
    // The first frame already asked the manager.
    EXPECT_EQ(Label(), "Ready");

    // Before the bind a press does nothing.
    Press();
    EXPECT_TRUE(front.asked.empty());
    Seconds(FreeTicketRewardUIManager::BIND_DELAY_SECONDS);
    EXPECT_TRUE(Pressable());
    EXPECT_EQ(Label(), "Ready");
}

// A claim at 12:00:00 UTC: the tickets, the record, the countdown, and availability again at
// 12:02:00.
TEST_F(FreeTicketRewardTest, AClaimPaysOnceAndCountsTwoMinutesDownToReadyAgain) {
    StartBound();
    // Set after the bind, so that the delay does not shift the claim away from 12:00:00. Press and
    // Watch step frames without moving this clock, which is why the saved claim equals claimedAt
    // and the label starts at the full 02:00.
    clock.now = DateTime(2025, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    const int64_t claimedAt = clock.now.ToUnixSeconds();
    Press();
    ASSERT_EQ(front.asked.size(), 1u);
    EXPECT_EQ(front.asked[0].Context, "main_menu");
    EXPECT_EQ(front.asked[0].Reward, "ticket_reward");
    Watch(true);
    EXPECT_EQ(credits.count, 1);
    EXPECT_EQ(credits.last.Cost.Cost, 200);
    EXPECT_EQ(credits.last.Cost.Currency, &ticket);
    EXPECT_EQ(claims.count, 1);
    EXPECT_EQ(claims.last.Amount, 200);
    EXPECT_EQ(SavedClaim(), claimedAt);
    EXPECT_FALSE(manager->IsWaitingForAd());
    EXPECT_FALSE(Pressable());
    EXPECT_EQ(Label(), "02:00");

    Seconds(1.0);
    EXPECT_EQ(Label(), "01:59");
    // 59 seconds have now passed in total, and 120 - 59 = 61 gives 01:01.
    Seconds(58.0);
    EXPECT_EQ(Label(), "01:01");

    // The wall clock jumps here while game time stands still. The status follows the clock, 120 -
    // 119 = 1 second left, whatever the label's own countdown shows.
    clock.now = DateTime::FromUnixSeconds(claimedAt + 119);  // 12:01:59
    EXPECT_EQ(Status().RemainingCooldown, 1.0f);
    EXPECT_FALSE(Status().IsAvailable);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Remaining cooldown: 1"));
    const int announced = changes.count;
    Step();
    EXPECT_EQ(changes.count, announced) << "still unavailable: no announcement";

    // The limit is inclusive: at exactly 120 seconds nothing is left and the reward is available.
    // The flip is announced by the next frame's check, not by setting the clock.
    clock.now = DateTime::FromUnixSeconds(claimedAt + 120);  // 12:02:00
    Step();
    EXPECT_EQ(changes.count, announced + 1);
    EXPECT_TRUE(changes.last.IsAvailable);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Reward availability changed: True"));
    EXPECT_EQ(Status().RemainingCooldown, 0.0f);
    EXPECT_EQ(Label(), "Ready") << "the announcement re-synchronises the label";
    EXPECT_TRUE(Pressable());
    Step();
    EXPECT_EQ(changes.count, announced + 1) << "a claimed record announces only the flips";
}

TEST_F(FreeTicketRewardTest, AnAdvertisementClosedWithoutRewardOrFailedPaysNothingAndLeavesTheButtonReady) {
    StartBound();
    Press();
    Watch(false);
    EXPECT_EQ(credits.count, 0);
    EXPECT_FALSE(manager->IsWaitingForAd());
    EXPECT_EQ(Label(), "Ready");
    EXPECT_TRUE(Pressable());

    Press();
    // A failed display ends the wait by itself, with no close event. If the manager went on
    // waiting, the rewarded advertisements below would be paid as free tickets.
    events.Publish<RewardedAdFailedToDisplayEvent>({});
    EXPECT_FALSE(manager->IsWaitingForAd());
    // Two rewarded advertisements of other features pay no free tickets.
    Watch(true);
    Watch(true);
    EXPECT_EQ(credits.count, 0);
    EXPECT_EQ(claims.count, 0);
    // A record was saved at the first launch, and its timestamp of 0 means that no claim has been
    // made.
    EXPECT_EQ(SavedClaim(), 0);

    front.ready = false;
    Press();
    // Three presses, three requests: the front counts a request even when it is not ready and
    // refuses it. The manager must not start waiting then, as no close event would follow to end
    // the wait.
    EXPECT_EQ(front.asked.size(), 3u);
    EXPECT_FALSE(manager->IsWaitingForAd()) << "a refused request does not wait";
    EXPECT_EQ(Label(), "Ready");
}

TEST_F(FreeTicketRewardTest, PressesWhileAnAdvertisementIsUpOrDuringTheCooldownAskForNone) {
    StartBound();
    // Published straight to the bus instead of pressing the button, so the manager's own guards
    // are tested and not the button's disabled state.
    events.Publish<WatchAdForRewardEvent>({});
    events.Publish<WatchAdForRewardEvent>({});
    EXPECT_EQ(front.asked.size(), 1u) << "a second press while pending starts no second request";
    events.Publish<RewardedAdReceivedRewardEvent>({});
    // The second reward arrives before the close. The first one has used up the request, so it
    // pays nothing.
    events.Publish<RewardedAdReceivedRewardEvent>({});
    EXPECT_EQ(credits.count, 1) << "one reward per request";
    events.Publish<RewardedAdHiddenEvent>({});

    events.Publish<WatchAdForRewardEvent>({});
    EXPECT_EQ(front.asked.size(), 1u) << "during the cooldown";
}

// The record outlives the launch: a claim 30 s ago leaves 90 s, read at the load.
TEST_F(FreeTicketRewardTest, ALaunchDuringTheCooldownShowsWhatIsLeft) {
    StartBound(30);
    EXPECT_FALSE(Status().IsAvailable);
    // 90 seconds were left at the load, and the bind delay in StartBound has used up some of them.
    // The tolerance allows 86 to 88, so the 88 seconds played below are enough to reach the end.
    EXPECT_NEAR(Status().RemainingCooldown, 87.0f, 1.0f);
    EXPECT_FALSE(Pressable());
    EXPECT_EQ(Label().substr(0, 3), "01:");
    Seconds(88.0);
    EXPECT_EQ(Label(), "Ready");
    EXPECT_TRUE(Pressable());
}

// A clock set back after a claim: the claim counts as made now, so the wait is at most two
// minutes, and the corrected time is saved.
TEST_F(FreeTicketRewardTest, AClaimLaterThanTheClockCountsAsMadeNow) {
    Start(-3600);
    EXPECT_FALSE(Status().IsAvailable);
    // Taken literally, a claim an hour ahead would mean a wait of 3600 + 120 seconds. Moving it to
    // now limits the wait to the full 120.
    EXPECT_FLOAT_EQ(Status().RemainingCooldown, 120.0f);
    EXPECT_EQ(SavedClaim(), clock.now.ToUnixSeconds());
    clock.AdvanceSeconds(120);
    Step();
    EXPECT_TRUE(Status().IsAvailable);
}

TEST_F(FreeTicketRewardTest, BeforeTheRecordHasLoadedNothingIsAvailableAndNoCheckRuns) {
    // Must come before Start, which activates the scene and with it the load.
    saves.HoldLoads();
    Start();
    EXPECT_FALSE(manager->IsLoaded());
    EXPECT_FALSE(Status().IsAvailable);
    // No time remaining does not imply availability: before the load the status reads unavailable
    // with 0 seconds left, so a reader has to look at both fields.
    EXPECT_EQ(Status().RemainingCooldown, 0.0f);
    EXPECT_EQ(changes.count, 0);
    Seconds(FreeTicketRewardUIManager::BIND_DELAY_SECONDS);
    // The bind delay has passed, but the event goes round the button to show that the manager
    // itself refuses while its record is not loaded.
    events.Publish<WatchAdForRewardEvent>({});
    EXPECT_TRUE(front.asked.empty());
    EXPECT_FALSE(Pressable());

    saves.ReleaseLoads();
    Step();
    EXPECT_TRUE(manager->IsLoaded());
    EXPECT_TRUE(changes.last.IsAvailable);
    EXPECT_EQ(Label(), "Ready");
    EXPECT_TRUE(Pressable());
}

// Fractions are cut off, not rounded: 1.9 reads 00:01 and 0.5 reads 00:00, so the label can show
// zero while part of a second is still left. 65 splits into 1 minute and 5 seconds, each padded to
// two digits.
TEST(FreeTicketCountdown, WholeMinutesAndSecondsOfTwoDigits) {
    const std::vector<std::pair<float, std::string>> cases{{65.0f, "01:05"},  {61.0f, "01:01"}, {59.0f, "00:59"},
                                                           {120.0f, "02:00"}, {0.5f, "00:00"},  {1.9f, "00:01"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FreeTicketRewardUIManager::FormatCooldown(seconds), text);
}

}  // namespace
}  // namespace game::test
