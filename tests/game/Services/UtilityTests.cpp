/*
 * Tests small service helpers one by one: a pausable timer, random digit ids, a polling wait and
 * the local cloud and messaging clients. Time moves only when a test advances it, and the random
 * generator has a fixed seed, so the runs are repeatable.
 */
#include "game/Services/LocalCloudServicesClient.h"
#include "game/Services/LocalPushMessagingClient.h"
#include "game/Services/RandomUtility.h"
#include "game/Services/RealtimeTimer.h"
#include "game/Services/TaskUtils.h"

#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace game {
namespace {

TEST(RealtimeTimer, MeasuresRealTimeAndHoldsItsReadingWhilePaused) {
    engine::Time time;
    RealtimeTimer timer(time);
    EXPECT_FLOAT_EQ(timer.GetTicks(), 0.0f);
    timer.Pause();
    EXPECT_FALSE(timer.IsPaused()) << "pausing a stopped timer changes nothing";

    // The timer starts at 5 s on the clock and runs to 7 s, giving 2. The pause lasts until 11 s
    // and is left out, and one more second makes the reading 3.
    time.Advance(5.0);
    timer.Start();
    time.Advance(2.0);
    timer.Pause();
    // A time scale of zero halts scaled time, so a timer built on that would miss the second that
    // follows Unpause.
    time.SetTimeScale(0.0f);
    time.Advance(4.0);
    EXPECT_TRUE(timer.IsPaused());
    EXPECT_FLOAT_EQ(timer.GetTicks(), 2.0f);
    timer.Unpause();
    time.Advance(1.0);
    EXPECT_FLOAT_EQ(timer.GetTicks(), 3.0f) << "real time, whatever the time scale";
    timer.Unpause();
    EXPECT_FLOAT_EQ(timer.GetTicks(), 3.0f) << "unpausing a running timer changes nothing";

    timer.Start();
    EXPECT_FLOAT_EQ(timer.GetTicks(), 0.0f) << "a restart measures from zero";
    timer.Stop();
    EXPECT_FALSE(timer.IsStarted());
    EXPECT_FLOAT_EQ(timer.GetTicks(), 0.0f);
    // The time stamp is the clock itself, 5 + 2 + 4 + 1 = 12, and it does not depend on the timer
    // running.
    EXPECT_FLOAT_EQ(timer.TimeStamp(), 12.0f);
}

TEST(RandomUtility, IdsAreDecimalDigitsOfTheGivenLengthAndRepeatWithTheSeed) {
    engine::Random random(42);
    RandomUtility ids(random);
    EXPECT_EQ(ids.CreateId(0), "");
    bool leadingZero = false;
    std::vector<std::string> made;
    // With evenly spread digits, about one id in ten starts with 0, so 200 ids without a leading
    // zero would be next to impossible.
    for (int i = 0; i < 200; ++i) {
        std::string id = ids.CreateId(10);
        ASSERT_EQ(id.size(), 10u);
        // The parameter is unsigned because isdigit is undefined for negative char values.
        EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); })) << id;
        leadingZero = leadingZero || id.front() == '0';
        made.push_back(std::move(id));
    }
    EXPECT_TRUE(leadingZero) << "a leading zero stays";

    // The ids must come back in the same order. The earlier CreateId(0) is not repeated here, so
    // this also shows that an empty id draws no number.
    random.Reseed(42);
    for (const std::string& id : made) EXPECT_EQ(ids.CreateId(10), id);
}

class WaitUntilTest : public ::testing::Test {
protected:
    engine::Time time;
    // Declared after time because it is built from it, and members are initialized in the order of
    // declaration.
    engine::Scheduler scheduler{time};
};

// The predicate runs inside the call itself, so no tick is needed and no 50 ms are lost.
TEST_F(WaitUntilTest, APredicateAlreadyTrueCompletesAtOnce) {
    int evaluations = 0;
    engine::Task<void> wait = TaskUtils::WaitUntil(scheduler, [&] {
        ++evaluations;
        return true;
    });
    EXPECT_TRUE(wait.IsDone());
    EXPECT_EQ(evaluations, 1);
}

TEST_F(WaitUntilTest, PollsEveryFiftyMillisecondsOfRealTime) {
    int evaluations = 0;
    engine::Task<void> wait = TaskUtils::WaitUntil(scheduler, [&] {
        ++evaluations;
        return time.RealTimeSinceStartup() >= 0.12;
    });
    time.SetTimeScale(0.0f);
    double doneAt = 0.0;
    // The limit of 20 frames, half a second, ends the loop if the wait does not finish. The
    // condition holds from 120 ms on, but it is first seen at the 150 ms poll.
    for (int frame = 0; frame < 20 && !wait.IsDone(); ++frame) {
        time.Advance(0.025);
        scheduler.Tick();
        doneAt = time.RealTimeSinceStartup();
    }
    ASSERT_TRUE(wait.IsDone());
    EXPECT_EQ(evaluations, 4) << "at 0, 50, 100 and 150 ms";
    // The small tolerance allows for rounding in the sum of many 0.025 steps.
    EXPECT_GE(doneAt, 0.15 - 1e-6);
}

TEST(LocalCloudServicesClient, AnswersFromTheSettingsStore) {
    engine::Settings settings;
    LocalCloudServicesClient client(settings);
    EXPECT_EQ(client.CheckDependenciesAsync().Result(), DependencyStatus::Available);
    settings.SetString(LocalCloudServicesClient::STATUS_SETTING, "unavailable");
    EXPECT_EQ(client.CheckDependenciesAsync().Result(), DependencyStatus::Unavailable);
    settings.SetString(LocalCloudServicesClient::STATUS_SETTING, "error");
    // The error is kept in the task, so the test asks HasFailed and does not read the result.
    EXPECT_TRUE(client.CheckDependenciesAsync().HasFailed());
}

TEST(LocalPushMessagingClient, KeepsTopicsAndRaisesItsNotificationsWhenTold) {
    LocalPushMessagingClient client;
    const std::string token = client.GetTokenAsync().Result();
    EXPECT_EQ(token.size(), 32u);
    EXPECT_TRUE(client.SubscribeAsync("news").IsDone());
    // An empty topic is refused through the task, and the comparison below shows that it was not
    // stored.
    EXPECT_TRUE(client.SubscribeAsync("").HasFailed());
    EXPECT_EQ(client.Topics(), std::set<std::string>{"news"});
    client.UnsubscribeAsync("news");
    EXPECT_TRUE(client.Topics().empty());

    std::vector<std::string> heard;
    auto onToken = [&](IPushMessagingClient&, const std::string& received) { heard.push_back(received); };
    client.TokenReceived().Add(TokenReceivedHandlers::Handler::Bind(onToken));
    client.RaiseTokenReceived("fresh");
    EXPECT_EQ(heard, std::vector<std::string>{"fresh"});
}

}  // namespace
}  // namespace game
