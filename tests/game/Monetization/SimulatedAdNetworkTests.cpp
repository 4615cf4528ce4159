/*
 * Runs the monetization front on the simulated ad network inside a live test world, stepping
 * frames and pressing the overlay's buttons as a player would. Requests go from the caller through
 * the front to the network, and the outcome comes back as payments, as the end of the wait and as
 * the overlay's state. Start has to run before anything touches the network or the overlay. The
 * chosen behaviour decides whether an advertisement loads, shows and pays, while the time scale
 * tells whether the game stands still meanwhile.
 */
#include "tests/game/Monetization/MonetizationFixture.h"
#include "tests/support/TestWorld.h"

#include "game/CommandSystem/CommandExecutioner.h"
#include "game/CommandSystem/CommandStep.h"
#include "game/Monetization/SimulatedAdNetwork.h"
#include "game/Monetization/UI/RewardedAdOverlay.h"

#include "engine/di/Container.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Detach.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <regex>

namespace game::test {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// Completes within its own Execute, so ran turns true as soon as the sequence's start delay is
// over and marks that moment.
class Step final : public CommandStep {
public:
    void Execute() override {
        ran = true;
        CompleteCommand();
    }
    bool ran = false;
};

// The front on the simulated network, its overlay in a live scene beside a level-end sequence
// whose start delay counts game time; frames of 1/60 s.
class SimulatedNetworkTest : public ::testing::Test {
protected:
    // The network is built first because the front and the scope both take a reference to it, and
    // it is registered before the scene is activated with that scope. The closing run outlasts the
    // load delay, so with Fill an advertisement is ready on return; with NoFill the front still
    // refuses requests.
    void Start(SimulatedAdBehaviour behaviour) {
        network.emplace(test.scheduler, test.time, settings, random, behaviour);
        front.Construct(events, *network, settings, test.time, platform);
        overlay = &BuildRewardedAdOverlay(scene);
        engine::GameObject& sequenceObject = scene.CreateObject("Sequence");
        step = &sequenceObject.AddComponent<Step>();
        sequence = &sequenceObject.AddComponent<CommandExecutioner>(std::vector<CommandStep*>{step}, 1.0f);
        engine::di::ScopeBuilder scope("Test");
        scope.RegisterInstance(*network);
        test.world.ActivateScene(scene, scope.Build());
        engine::Detach(front.InitializeAsync());
        Run(SimulatedAdNetwork::LOAD_DELAY_SECONDS + 0.1);
    }

    // Steps whole frames, so a part of a frame counts as a full one. The 1e-9 absorbs the rounding
    // of the summed t: for 0.5 s it should take 30 frames, and a sum that lands a hair below 0.5
    // would otherwise add a 31st.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += FRAME) test.StepFrame(FRAME);
    }

    // A missing name throws with that name as the message, so the test fails there instead of
    // going on with a null pointer.
    engine::GameObject& Find(const char* name) const {
        engine::GameObject* found = FindIn(*scene.FindRoot("AdOverlayCanvas"), name);
        if (!found) throw std::logic_error(name);
        return *found;
    }
    // Searches depth first, the object itself before its children, and returns the first match. Of
    // two objects with the same name the earlier one in child order hides the other. Inactive
    // objects are found too, which lets Shown report a hidden button.
    static engine::GameObject* FindIn(engine::GameObject& object, std::string_view name) {
        if (object.Name() == name) return &object;
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            if (engine::GameObject* found = FindIn(object.Child(i), name)) return found;
        }
        return nullptr;
    }
    // Asks for the state in the hierarchy: a button that is active itself still counts as hidden
    // while its panel is inactive.
    bool Shown(const char* name) const { return Find(name).ActiveInHierarchy(); }
    std::string Countdown() const { return Find(RewardedAdOverlay::COUNTDOWN).GetComponent<engine::Text>()->GetText(); }
    // Fires the click handlers directly, without a pointer event, so it does not check that the
    // button is visible or reachable.
    void Press(const char* name) { Find(name).GetComponent<engine::Button>()->OnClick().Invoke(); }

    // The order of these members matters. The references below are initialised from test.world and
    // caller from front and events, so those have to be declared earlier; test, being first, is
    // also destroyed last.
    engine::test::TestWorld test;
    engine::UiSystem& ui = test.world.AddSystem(std::make_unique<engine::UiSystem>());
    engine::Scene& scene = test.world.CreateScene("Bootstrap");
    engine::Settings settings;
    engine::Random random{7};
    engine::PlatformInfo platform;
    EventAggregator events;
    // Empty until Start, because the behaviour is a constructor argument that each test chooses.
    // Declared before front, it outlives the front that refers to it.
    std::optional<SimulatedAdNetwork> network;
    MonetizationService front;
    TestAdCaller caller{front, events};
    RewardedAdOverlay* overlay = nullptr;
    Step* step = nullptr;
    CommandExecutioner* sequence = nullptr;
    engine::LogCapture log;
};

TEST_F(SimulatedNetworkTest, GameTimeStandsStillWhileTheAdvertisementCountsDownInRealTime) {
    Start(SimulatedAdBehaviour::Fill);
    sequence->StartExecutionWithDelay();
    // Uses up half of the sequence's start delay of 1 s, so about 0.5 s of game time is left when
    // the advertisement opens.
    Run(0.5);
    ASSERT_TRUE(caller.Request());
    test.StepFrame(FRAME);
    EXPECT_TRUE(Shown(RewardedAdOverlay::PANEL));
    EXPECT_EQ(Countdown(), "REWARD IN 5");
    EXPECT_TRUE(Shown(RewardedAdOverlay::SKIP_BUTTON));
    EXPECT_FALSE(Shown(RewardedAdOverlay::CLOSE_BUTTON));

    // Much longer than the half second left of the delay: if game time ran on behind the
    // advertisement, the step would have run by now.
    Run(SimulatedAdNetwork::COUNTDOWN_SECONDS + 1.0);
    EXPECT_FALSE(step->ran) << "the sequence's delay counts game time";
    EXPECT_EQ(test.time.TimeScale(), 0.0f);
    EXPECT_EQ(caller.paid, 1);
    EXPECT_EQ(Countdown(), "REWARD EARNED");
    EXPECT_FALSE(Shown(RewardedAdOverlay::SKIP_BUTTON));
    EXPECT_TRUE(Shown(RewardedAdOverlay::CLOSE_BUTTON));

    Press(RewardedAdOverlay::CLOSE_BUTTON);
    test.StepFrame(FRAME);
    EXPECT_FALSE(Shown(RewardedAdOverlay::PANEL));
    EXPECT_EQ(caller.finished, 1);
    EXPECT_EQ(test.time.TimeScale(), 1.0f);
    // Before the advertisement 0.5 s of the delay had passed. With 0.4 s more it stands at a
    // little over 0.9 s, short of 1 s; the next 0.2 s carry it past the end. The delay is thus
    // resumed, neither restarted nor skipped.
    Run(0.4);
    EXPECT_FALSE(step->ran);
    Run(0.2);
    EXPECT_TRUE(step->ran);

    // The next advertisement loads after the close.
    EXPECT_FALSE(caller.Request());
    Run(SimulatedAdNetwork::LOAD_DELAY_SECONDS + 0.1);
    EXPECT_TRUE(caller.Request());
}

TEST_F(SimulatedNetworkTest, SkippingBeforeTheCountdownEndsClosesWithoutReward) {
    Start(SimulatedAdBehaviour::Fill);
    ASSERT_TRUE(caller.Request());
    Run(2.0);
    // Learning more must neither close the advertisement nor earn the reward; the skip after it is
    // what ends the wait.
    Press(RewardedAdOverlay::LEARN_MORE_BUTTON);
    Press(RewardedAdOverlay::SKIP_BUTTON);
    // Waits a full countdown after the skip, so a countdown that kept running would have paid by
    // the time of the checks.
    Run(SimulatedAdNetwork::COUNTDOWN_SECONDS);
    EXPECT_EQ(caller.finished, 1);
    EXPECT_EQ(caller.paid, 0);
    EXPECT_FALSE(Shown(RewardedAdOverlay::PANEL));
    EXPECT_EQ(test.time.TimeScale(), 1.0f);
}

TEST_F(SimulatedNetworkTest, NoRewardShowsTheCountdownAndTheCloseButtonButPaysNothing) {
    Start(SimulatedAdBehaviour::NoReward);
    ASSERT_TRUE(caller.Request());
    // The countdown has run out here, so the missing payment comes from the behaviour and not from
    // closing early.
    Run(SimulatedAdNetwork::COUNTDOWN_SECONDS + 0.5);
    EXPECT_EQ(Countdown(), "NO REWARD");
    Press(RewardedAdOverlay::CLOSE_BUTTON);
    test.StepFrame(FRAME);
    EXPECT_EQ(caller.finished, 1);
    EXPECT_EQ(caller.paid, 0);
}

TEST_F(SimulatedNetworkTest, FailEndsTheWaitWithoutShowingAndNoFillNeverLoads) {
    Start(SimulatedAdBehaviour::Fail);
    ASSERT_TRUE(caller.Request());
    test.StepFrame(FRAME);
    EXPECT_EQ(caller.finished, 1);
    EXPECT_FALSE(Shown(RewardedAdOverlay::PANEL));
    EXPECT_EQ(test.time.TimeScale(), 1.0f);
    // Leaves time for a load to finish, so the refusal below means that none was started.
    Run(SimulatedAdNetwork::LOAD_DELAY_SECONDS + 0.1);
    EXPECT_FALSE(caller.Request()) << "a display failure is not followed by a load";
}

TEST_F(SimulatedNetworkTest, NoFillNeverLoads) {
    Start(SimulatedAdBehaviour::NoFill);
    EXPECT_FALSE(caller.Request());
    // Start has already waited out one load delay; these 5 s would catch a load that comes late or
    // is tried again.
    Run(5.0);
    EXPECT_FALSE(caller.Request());
}

TEST_F(SimulatedNetworkTest, TheNetworkIssuesTheUnitIdentifiersAndServesOnlyThem) {
    Start(SimulatedAdBehaviour::Fill);
    const std::string ios = settings.GetString(IOS_REWARDED_UNIT_ID_KEY);
    const std::string android = settings.GetString(ANDROID_REWARDED_UNIT_ID_KEY);
    EXPECT_TRUE(std::regex_match(ios, std::regex("[0-9a-f]{16}"))) << ios;
    EXPECT_TRUE(std::regex_match(android, std::regex("[0-9a-f]{16}"))) << android;
    EXPECT_NE(ios, android);
    for (const engine::LogLine& line : log.Lines()) EXPECT_EQ(line.message.find(ios), std::string::npos);

    // A second network over the same settings has to keep the identifiers it finds there. New ones
    // would cut off the front, which was set up with the first pair.
    SimulatedAdNetwork again(test.scheduler, test.time, settings, random, SimulatedAdBehaviour::Fill);
    EXPECT_EQ(settings.GetString(IOS_REWARDED_UNIT_ID_KEY), ios) << "issued once";
    std::string failure;
    auto onFailed = [&](const std::string&, const AdErrorInfo& error) { failure = error.Message; };
    engine::Subscription failed = again.Notifications().RewardedAdLoadFailed.Subscribe(
        AdClientNotifications::ErrorHandlers::Handler::Bind(onFailed));
    // Has the right form, 16 hex digits, but was not issued, so the network has to compare
    // identifiers and not just their shape.
    again.LoadRewardedAd("00000000deadbeef");
    Run(SimulatedAdNetwork::LOAD_DELAY_SECONDS + 0.1);
    EXPECT_EQ(failure, "Unknown ad unit");
}

// Each load draws from the seeded source: the same seed gives the same outcome, and seeds differ.
TEST(SimulatedAdNetwork, RandomLoadsDrawFromTheSeededSource) {
    // Builds a new world, settings and random source for each call, so the seed is the one thing
    // that differs between two calls.
    auto loadOutcome = [](uint64_t seed) {
        engine::test::TestWorld test;
        engine::Settings settings;
        engine::Random random(seed);
        SimulatedAdNetwork network(test.scheduler, test.time, settings, random, SimulatedAdBehaviour::Random);
        bool loaded = false;
        auto onLoaded = [&](const std::string&, const AdImpressionInfo&) { loaded = true; };
        engine::Subscription subscription = network.Notifications().RewardedAdLoaded.Subscribe(
            AdClientNotifications::ImpressionHandlers::Handler::Bind(onLoaded));
        network.LoadRewardedAd(settings.GetString(IOS_REWARDED_UNIT_ID_KEY));
        // 90 frames are 1.5 s. A load that has not reported by then counts as not loaded, so the
        // load delay has to stay below that.
        for (int i = 0; i < 90; ++i) test.StepFrame(FRAME);
        return loaded;
    };
    std::vector<bool> outcomes;
    for (uint64_t seed = 1; seed <= 20; ++seed) outcomes.push_back(loadOutcome(seed));
    // Both results have to occur among the 20 seeds; a network that ignored the draw would give
    // one of them 20 times.
    EXPECT_NE(std::count(outcomes.begin(), outcomes.end(), true), 0);
    EXPECT_NE(std::count(outcomes.begin(), outcomes.end(), false), 0);
    // Repeats the runs and compares them seed by seed. Seeds start at 1 and the vector at 0, so
    // seed 1 is checked against outcomes[0].
    for (uint64_t seed = 1; seed <= 20; ++seed) EXPECT_EQ(loadOutcome(seed), outcomes[seed - 1]) << seed;
}

}  // namespace
}  // namespace game::test
