/*
 * Checks a gate that runs a caller's action only once a dependency check has found the cloud
 * services available. Tests hand actions to DoAction, let the fake client answer at once or later,
 * and move time on with Frame, which advances the clock before it ticks the scheduler. A success
 * is kept for later calls, whereas an unavailable answer, an error or a time-out leads to a new
 * check at the next call. The last tests cover push messaging, which sits behind the same check.
 */
#include "tests/game/Services/GateFixture.h"

#include <stdexcept>

namespace game::test {
namespace {

using Journal = std::vector<std::string>;
using GateTest = GateFixture;

TEST_F(GateTest, CallersDuringACheckShareItAndTheSuccessIsCached) {
    Journal ran;
    Gate().DoAction([&] { ran.push_back("first"); });
    Gate().DoAction([&] { ran.push_back("second"); });
    EXPECT_TRUE(ran.empty()) << "both wait for the check";
    EXPECT_EQ(cloud.checkCount, 1) << "the second caller polls instead of checking";

    cloud.Answer(DependencyStatus::Available);
    EXPECT_EQ(ran, (Journal{"first"})) << "the first runs as the check ends";
    // After 30 ms the 50 ms poll is not yet due; the next frame brings the clock to 60 ms and the
    // second action runs.
    Frame(0.03);
    EXPECT_EQ(ran, (Journal{"first"}));
    Frame(0.03);
    EXPECT_EQ(ran, (Journal{"first", "second"})) << "the second finds the success at its next 50 ms poll";

    Gate().DoAction([&] { ran.push_back("third"); });
    EXPECT_EQ(ran.back(), "third") << "a cached success runs the action before DoAction returns";
    EXPECT_EQ(cloud.checkCount, 1);
    EXPECT_TRUE(Gate().IsMessagingInitialized());
    EXPECT_TRUE(log.Lines().empty());
}

// Two refused calls cost two checks. The third call makes check number three and succeeds, and the
// fourth relies on that success, so the count stays at 3.
TEST_F(GateTest, UnavailableServicesDropEveryActionAndEachCallAsksAgain) {
    cloud.answerAtOnce = DependencyStatus::Unavailable;
    int ran = 0;
    Gate().DoAction([&] { ++ran; });
    Gate().DoAction([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(cloud.checkCount, 2);
    EXPECT_FALSE(Gate().IsConnected());
    EXPECT_FALSE(Gate().IsMessagingInitialized());
    EXPECT_TRUE(log.Lines().empty()) << "dropped without a log line";

    cloud.answerAtOnce = DependencyStatus::Available;
    Gate().DoAction([&] { ++ran; });
    Gate().DoAction([&] { ++ran; });
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(cloud.checkCount, 3) << "the later success is cached";
}

TEST_F(GateTest, ACheckFailingWithAnErrorIsLoggedAndTheNextCallChecksAfresh) {
    int ran = 0;
    Gate().DoAction([&] { ++ran; });
    // Ends the pending check with an exception instead of a status. The waiting action is dropped,
    // not kept for a later success, which is why ran ends at 1 and not 2.
    cloud.Fail("dependency store unreadable");
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(Gate().IsConnecting());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Could not resolve the cloud services dependencies: dependency store unreadable"));

    Gate().DoAction([&] { ++ran; });
    EXPECT_EQ(cloud.checkCount, 2) << "a new check starts at once instead of waiting";
    cloud.Answer(DependencyStatus::Available);
    EXPECT_EQ(ran, 1);
}

TEST_F(GateTest, ACheckThatNeverAnswersEndsAtTheTimeOutAsNotAvailable) {
    // Set before the first Gate() call, which is the one that builds the gate.
    settings.SetFloat(CloudServicesGate::CHECK_TIMEOUT_SETTING, 1.0f);
    EXPECT_DOUBLE_EQ(Gate().CheckTimeoutSeconds(), 1.0);
    int ran = 0;
    Gate().DoAction([&] { ++ran; });
    // Three frames reach 0.9 s, just short of the 1 s limit; the fourth reaches 1.2 s and ends the
    // check.
    for (int i = 0; i < 3; ++i) Frame(0.3);
    EXPECT_TRUE(Gate().IsConnecting());
    Frame(0.3);
    EXPECT_FALSE(Gate().IsConnecting()) << "the in-progress mark is cleared";
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Could not resolve the cloud services dependencies: no answer within 1 s"));

    // The timed-out check is still unanswered in the fake client, so the next call must start its
    // own, which makes the count 2.
    cloud.answerAtOnce = DependencyStatus::Available;
    Gate().DoAction([&] { ++ran; });
    EXPECT_EQ(ran, 1) << "later callers are not blocked";
    EXPECT_EQ(cloud.checkCount, 2);
}

TEST_F(GateTest, TheTimeOutDefaultsToTenSeconds) {
    // A negative time makes no sense as a limit, so the gate uses its default in its place.
    settings.SetFloat(CloudServicesGate::CHECK_TIMEOUT_SETTING, -3.0f);
    EXPECT_DOUBLE_EQ(Gate().CheckTimeoutSeconds(), CloudServicesGate::DEFAULT_CHECK_TIMEOUT_SECONDS);
}

// An action can throw in two places: inside DoAction when the answer is immediate, and later
// inside the call that completes the check. Both are covered, and in both the exception ends in
// the log.
TEST_F(GateTest, AFailingActionIsLoggedAndDoesNotReachTheCaller) {
    cloud.answerAtOnce = DependencyStatus::Available;
    EXPECT_NO_THROW(Gate().DoAction([] { throw std::runtime_error("send failed"); }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cloud services action failed: send failed"));

    // Without a new gate the cached success would run the next action at once, and the late path
    // would not be reached. The immediate answer is switched off for the same reason.
    Relaunch();
    cloud.answerAtOnce.reset();
    Gate().DoAction([] { throw std::runtime_error("late send failed"); });
    EXPECT_NO_THROW(cloud.Answer(DependencyStatus::Available));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cloud services action failed: late send failed"));
    EXPECT_TRUE(Gate().IsConnected()) << "the gate's state is unaffected";
}

// A finished wait says only that the check is over. Code that awaits it still has to ask the gate
// whether the services are available.
TEST_F(GateTest, WaitForInitializationFinishesWhateverTheCheckFound) {
    engine::Task<void> wait = Gate().WaitForInitialization();
    EXPECT_FALSE(wait.IsDone());
    cloud.Answer(DependencyStatus::Unavailable);
    EXPECT_TRUE(wait.IsDone());
    EXPECT_FALSE(wait.HasFailed());
}

TEST_F(GateTest, MessagingIsHookedOnceAndForwardsOnlyWhileSomeoneListens) {
    cloud.answerAtOnce = DependencyStatus::Available;
    Gate().DoAction([] {});
    // The successful check has already hooked messaging, so this second call must add nothing.
    // With two handlers on an event, each message would be forwarded twice.
    Gate().InitializeMessaging();
    EXPECT_EQ(messaging.tokenReceived.Count(), 1u);
    EXPECT_EQ(messaging.messageReceived.Count(), 1u);

    messaging.tokenReceived.Invoke(messaging, "ignored");  // no listener: nothing to do
    Journal received;
    auto onToken = [&](const std::string& token) { received.push_back(token); };
    auto onMessage = [&](const PushMessage& message) { received.push_back(message.messageId); };
    Gate().OnTokenReceived.Add(engine::Delegate<void(const std::string&)>::Bind(onToken));
    Gate().OnMessageReceived.Add(engine::Delegate<void(const PushMessage&)>::Bind(onMessage));
    messaging.tokenReceived.Invoke(messaging, "token-2");
    messaging.messageReceived.Invoke(messaging, PushMessage{"message-7", "server", {}});
    EXPECT_EQ(received, (Journal{"token-2", "message-7"}));

    // Takes the gate's handlers off the client again and clears the initialized mark.
    Gate().Cleanup();
    EXPECT_TRUE(messaging.tokenReceived.IsEmpty());
    EXPECT_TRUE(messaging.messageReceived.IsEmpty());
    EXPECT_FALSE(Gate().IsMessagingInitialized());
}

// Callers get an empty token or false in both cases, with unavailable services and with a failing
// client, and no exception. The two differ in the log: the final comparison covers all error
// lines, and it holds just the three client failures.
TEST_F(GateTest, TokenAndTopicsNeedTheServicesAndReportTheClientsFailures) {
    cloud.answerAtOnce = DependencyStatus::Unavailable;
    EXPECT_EQ(Gate().GetTokenAsync().Result(), "");
    EXPECT_FALSE(Gate().SubscribeToTopicAsync("news").Result());
    // Still empty, so the request was stopped at the gate and did not reach the client.
    EXPECT_TRUE(messaging.topics.empty());

    cloud.answerAtOnce = DependencyStatus::Available;
    EXPECT_EQ(Gate().GetTokenAsync().Result(), "token-1");
    EXPECT_TRUE(Gate().SubscribeToTopicAsync("news").Result());
    EXPECT_TRUE(Gate().UnsubscribeFromTopicAsync("news").Result());
    EXPECT_EQ(messaging.topics, (Journal{"+news", "-news"}));

    messaging.failure = "no connection";
    EXPECT_EQ(Gate().GetTokenAsync().Result(), "");
    EXPECT_FALSE(Gate().SubscribeToTopicAsync("news").Result());
    EXPECT_FALSE(Gate().UnsubscribeFromTopicAsync("sale").Result());
    EXPECT_EQ(log.Messages(engine::LogLevel::Error), (Journal{"Failed to get the messaging token: no connection",
                                                              "Failed to subscribe to topic news: no connection",
                                                              "Failed to unsubscribe from topic sale: no connection"}));
}

}  // namespace
}  // namespace game::test
