/*
 * Follows rewarded advertisements through the front, from start-up to load, display, reward and
 * close. FrontTest writes the bootstrap, analytics and rewarded events into one journal, so a
 * comparison checks order and content together, while the fake client's calls show what the front
 * asked for. The tests raise client notifications by hand and also watch the time scale, which is
 * zero while an advertisement is displayed.
 */
#include "tests/game/Monetization/MonetizationFixture.h"

#include "game/Event/InGame/AnalyticsEvents.h"
#include "game/Monetization/RewardedAdService.h"

#include <fmt/format.h>

#include <variant>

namespace game::test {
namespace {

using Journal = std::vector<std::string>;
using engine::LogLevel;

// The suffix marks a value held as float, so a number stored as text would read differently. Types
// other than text and float become "?".
std::string Describe(const AnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<float>(&value)) return fmt::format("{}f", *number);
    return "?";
}

// Everything the front publishes, in order, with the time scale at each rewarded event.
class FrontTest : public MonetizationFixture {
protected:
    FrontTest() {
        Listen<BootstrapEvent>([this](const BootstrapEventArgs& a) {
            journal.push_back(fmt::format("bootstrap {} {}", a.stepNumber, a.stepName));
        });
        Listen<AnalyticsEvent>([this](const AnalyticsEventArgs& a) {
            std::string line = a.eventName;
            // The pairs are written in the order in which they are stored, so the expected lines
            // also fix the order of the parameters.
            for (const auto& [key, value] : a.eventValue) line += " " + key + "=" + Describe(value);
            journal.push_back(line);
        });
        ListenRewarded<RewardedAdLoadedEvent>("loaded");
        ListenRewarded<RewardedAdFailedToLoadEvent>("load failed");
        ListenRewarded<RewardedAdDisplayedEvent>("displayed");
        ListenRewarded<RewardedAdReceivedRewardEvent>("reward");
        ListenRewarded<RewardedAdHiddenEvent>("hidden");
        ListenRewarded<RewardedAdFailedToDisplayEvent>("display failed");
    }

    template <class TEvent>
    void Listen(std::function<void(const typename TEvent::Args&)> handler) {
        // The delegate is bound to the function object itself, so that object needs an address
        // that stays put. Shared ownership gives it one, even when `_handlers` grows and moves its
        // pointers.
        auto stored = std::make_shared<std::function<void(const typename TEvent::Args&)>>(std::move(handler));
        _subscriptions.push_back(
            events.Subscribe<TEvent>(engine::Delegate<void(const typename TEvent::Args&)>::Bind(*stored)));
        _handlers.push_back(std::move(stored));
    }

    template <class TEvent>
    void ListenRewarded(std::string name) {
        Listen<TEvent>([this, name](const typename TEvent::Args& args) {
            // The time scale is read while the event is delivered, which shows whether it was
            // changed before or after publishing.
            journal.push_back(fmt::format("{} {} (time scale {})", name, args.AdUnitId, time.TimeScale()));
        });
    }

    Journal journal;

private:
    // Declared before the subscriptions, so these are released first and never call a destroyed
    // function.
    std::vector<std::shared_ptr<void>> _handlers;  // the functions the subscriptions call
    std::vector<engine::Subscription> _subscriptions;
};

TEST_F(FrontTest, StartUpAnnouncesFourStepsAroundTheClientsStartAndRunsOnce) {
    // This listener joins after the fixture's own, so its note follows the step's line. It appears
    // after step 1 alone, which places the client's start between steps 1 and 2.
    Listen<BootstrapEvent>([this](const BootstrapEventArgs&) {
        if (client.calls.empty()) journal.push_back("(client not started)");
    });
    Initialize();
    EXPECT_EQ(journal, (Journal{"bootstrap 1 analytics_sdk_initialized", "(client not started)",
                                "bootstrap 2 ads_sdk_initialized", "bootstrap 3 pass_to_menu",
                                "bootstrap 4 pass_to_menu_completed"}));
    EXPECT_TRUE(front.IsInitialized());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "MonetizationService initialized successfully"));
    EXPECT_EQ(client.calls, (Journal{"start"}));

    // The first load waits for the client's notification that it has started; the return of Start
    // is not enough.
    client.Started();
    EXPECT_EQ(client.calls, (Journal{"start", "load 0123456789abcdef"})) << "the unit for every platform but Android";

    journal.clear();
    // A second initialisation publishes nothing and leaves the client at its two calls.
    Initialize();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(client.calls.size(), 2u);
}

TEST_F(FrontTest, AClientThatFailsToStartLeavesAdvertisementsUnavailableAndIsNotRetried) {
    client.startFailure = "no network";
    // The exception is caught and logged by the front, so the task still completes normally. Step
    // 1 was announced before the start, and the later steps do not follow.
    Initialize();
    EXPECT_FALSE(front.IsInitialized());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to initialize MonetizationService: no network"));
    EXPECT_EQ(journal, (Journal{"bootstrap 1 analytics_sdk_initialized"}));

    // The failed attempt counts as used: the client is not started again and requests are refused
    // with a warning.
    Initialize();
    EXPECT_EQ(client.calls, (Journal{"start"}));
    EXPECT_FALSE(front.ShowRewardedAd({.Context = "main_menu", .Reward = "ticket_reward"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Rewarded ad is not ready"));
}

TEST_F(FrontTest, AnAdvertisementStopsGameTimeFromDisplayedToHiddenAndReportsEachStep) {
    Initialize();
    client.Started();
    // The client has started but nothing is loaded yet, so the request is refused with one
    // warning.
    EXPECT_FALSE(front.ShowRewardedAd({.Context = "shop_item", .Reward = "BallSkin"}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Rewarded ad is not ready"), 1u);
    client.Loaded();
    journal.clear();
    client.calls.clear();

    ASSERT_TRUE(front.ShowRewardedAd({.Context = "shop_item", .Reward = "BallSkin"}));
    EXPECT_EQ(client.calls, (Journal{"show 0123456789abcdef"}));
    client.Displayed();
    EXPECT_EQ(time.TimeScale(), 0.0f);
    // Has more digits than a float can hold. The expected line formats the float constant, so it
    // shows the value after narrowing.
    client.RevenuePaid(0.1234567890123);
    // The click of 0.5 comes while the network is unreachable and leaves no line in the journal.
    // The click of 0.25 over a carrier network is reported.
    platform.SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    client.Clicked(0.5);
    platform.SetReachabilityOverride(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    client.Clicked(0.25);
    client.Rewarded();
    client.Hidden();

    const std::string unit = "0123456789abcdef";
    // The displayed event already sees a scale of 0 and the hidden event a scale of 1, so time is
    // stopped and resumed before listeners are told. Listeners hear of the display before the
    // analytics line is sent.
    EXPECT_EQ(journal,
              (Journal{
                  "displayed " + unit + " (time scale 0)",
                  "AdShow context=shop_item reward=BallSkin provider=TestNetwork ad_type=rewarded ad_unit_id=" + unit,
                  fmt::format("AdComplete context=shop_item reward=BallSkin ad_type=rewarded provider=TestNetwork "
                              "revenue={}f ad_unit_id={}",
                              0.1234567890123f, unit),
                  "AdClick context=shop_item reward=BallSkin provider=TestNetwork ad_type=rewarded revenue=0.25f "
                  "ad_unit_id=" +
                      unit,
                  "reward " + unit + " (time scale 0)",
                  "hidden " + unit + " (time scale 1)",
              }));
    EXPECT_EQ(client.calls, (Journal{"show " + unit, "load " + unit})) << "the next load before the close is announced";
    // The context outlives the close and holds the latest revenue: the 0.25 of the last click has
    // replaced the 0.123 that was paid.
    EXPECT_FLOAT_EQ(front.RewardedAds()->CurrentAdShowContext()->Revenue, 0.25f);

    EXPECT_FALSE(front.ShowRewardedAd({.Context = "shop_item", .Reward = "BallSkin"})) << "until the next load";
    client.Loaded();
    EXPECT_TRUE(front.ShowRewardedAd({.Context = "shop_item", .Reward = "BallSkin"}));
}

TEST_F(FrontTest, ADisplayFailureResumesGameTimeOnlyIfItHadStoppedAndNothingIsLoadedAgain) {
    InitializeAndLoad();
    journal.clear();
    ASSERT_TRUE(front.ShowRewardedAd({.Context = "level_failed", .Reward = "retry"}));
    // Displayed stops the time, so the failure that follows has to set the scale back to 1.
    client.Displayed();
    client.DisplayFailed();
    EXPECT_EQ(time.TimeScale(), 1.0f);
    EXPECT_EQ(journal.back(),
              "AdFail context=level_failed reward=retry provider=TestNetwork ad_type=rewarded reason=broken creative");
    // Unlike a close, a display failure asks for no new load, so the next request is refused until
    // the client reports one.
    EXPECT_EQ(client.calls, (Journal{"show 0123456789abcdef"}));
    EXPECT_FALSE(front.ShowRewardedAd({.Context = "level_failed", .Reward = "retry"}));

    // Failing before it was displayed leaves the time scale as it stands.
    client.Loaded();
    // A scale of neither 0 nor 1 tells the cases apart: resuming regardless would leave 1, and a
    // stop would leave 0.
    time.SetTimeScale(0.5f);
    ASSERT_TRUE(front.ShowRewardedAd({.Context = "level_failed", .Reward = "retry"}));
    client.DisplayFailed();
    EXPECT_EQ(time.TimeScale(), 0.5f);
}

TEST_F(FrontTest, ALoadFailureIsNotRetried) {
    Initialize();
    client.Started();
    client.LoadFailed();
    EXPECT_EQ(journal.back(), "load failed 0123456789abcdef (time scale 1)");
    // The single load is the one made at the start; the failure adds no second one.
    EXPECT_EQ(client.calls, (Journal{"start", "load 0123456789abcdef"}));
    EXPECT_FALSE(front.ShowRewardedAd({.Context = "main_menu", .Reward = "ticket_reward"}));
}

TEST_F(FrontTest, InterstitialsAndBannersAreNotDisplayed) {
    // A rewarded advertisement is loaded, so the refusal is not for want of one. The calls were
    // cleared here too, so an empty list means that none of the three requests reached the client.
    InitializeAndLoad();
    EXPECT_FALSE(front.ShowInterstitialAd({.Context = "level_end"}));
    front.ShowBannerAd({});
    front.HideBannerAd({});
    EXPECT_TRUE(client.calls.empty());
}

}  // namespace
}  // namespace game::test
