/*
 * Plays the ad client's reports by hand against callers that ask the monetization front for a
 * rewarded advertisement. An accepted request makes the caller wait; the close or a display
 * failure ends that wait, and a reward pays during it. A load has to come before the request,
 * since an unready front refuses it, and the refused caller stays out of everything the client
 * reports later.
 */
#include "tests/game/Monetization/MonetizationFixture.h"

#include <functional>

namespace game::test {
namespace {

struct Outcome {
    const char* name;
    std::function<void(FakeAdClient&)> play;  // what the client reports after the show
    int paid;
};

class CallerTest : public MonetizationFixture, public ::testing::WithParamInterface<Outcome> {};

TEST_P(CallerTest, PaysItsOwnRewardOnceAndOnlyWhileItWaits) {
    InitializeAndLoad();
    TestAdCaller caller(front, events);
    ASSERT_TRUE(caller.Request());
    GetParam().play(client);
    EXPECT_EQ(caller.paid, GetParam().paid);
    // The wait ends once in all three outcomes, so a display failure finishes the caller just as a
    // close does.
    EXPECT_EQ(caller.finished, 1);
    EXPECT_FALSE(caller.IsWaiting());

    client.Rewarded();  // a reward after its own close is not its reward
    EXPECT_EQ(caller.paid, GetParam().paid);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, CallerTest,
                         ::testing::Values(Outcome{"RewardThenClose",
                                                   [](FakeAdClient& c) {
                                                       c.Displayed();
                                                       c.Rewarded();
                                                       // The second reward arrives before the close, while
                                                       // the caller still waits, and must not pay again:
                                                       // paid stays at 1.
                                                       c.Rewarded();
                                                       c.Hidden();
                                                   },
                                                   1},
                                           Outcome{"CloseWithoutReward",
                                                   [](FakeAdClient& c) {
                                                       c.Displayed();
                                                       c.Hidden();
                                                   },
                                                   0},
                                           Outcome{"DisplayFailure", [](FakeAdClient& c) { c.DisplayFailed(); }, 0}),
                         [](const ::testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

TEST_F(MonetizationFixture, ACallerWhoseRequestIsNotReadyDoesNotWait) {
    Initialize();
    client.Started();
    TestAdCaller caller(front, events);
    EXPECT_FALSE(caller.Request());
    EXPECT_FALSE(caller.IsWaiting());
    // The load and the reward come after the refusal. Had the refused request been kept, this
    // reward would pay it.
    client.Loaded();
    client.Rewarded();
    EXPECT_EQ(caller.paid, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Rewarded ad is not ready"));
}

TEST_F(MonetizationFixture, TwoCallersAskingAtOnceGetOneAdvertisement) {
    InitializeAndLoad();
    TestAdCaller multiplier(front, events);
    TestAdCaller shop(front, events);
    ASSERT_TRUE(multiplier.Request());
    EXPECT_FALSE(shop.Request()) << "the accepted advertisement has not closed yet";
    client.Displayed();
    EXPECT_FALSE(shop.Request()) << "nor while it is on screen";
    client.Rewarded();
    client.Hidden();
    EXPECT_EQ(multiplier.paid, 1);
    EXPECT_EQ(shop.paid, 0);
    // The two refused requests leave no trace at the client: one show for the accepted request,
    // then one load for the next advertisement.
    EXPECT_EQ(client.calls, (std::vector<std::string>{"show 0123456789abcdef", "load 0123456789abcdef"}));
}

}  // namespace
}  // namespace game::test
