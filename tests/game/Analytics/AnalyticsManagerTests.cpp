// The single exit of analytics events: both back-ends, the gate, failures, the second back-end's
// set-up and the app-instance id.
#include "tests/game/Analytics/LiveServicesFixture.h"

#include "game/Analytics/SecondaryAnalyticsSettings.h"
#include "game/Event/InGame/LeagueEvents.h"

#include <algorithm>

namespace game::test {
namespace {

using engine::LogLevel;

class AnalyticsManagerTest : public LiveServicesFixture {};

TEST_F(AnalyticsManagerTest, AnEmptyMapGoesByNameAloneToTheFirstAndAsAnEmptyMapToTheSecond) {
    Launch();
    analytics->LogEvent("game_start", {});
    ASSERT_FALSE(primary.logged.empty());
    // Starting the services may log events of its own, so only the last record is examined.
    EXPECT_EQ(primary.logged.back().name, "game_start");
    EXPECT_TRUE(primary.logged.back().byNameAlone);
    ASSERT_FALSE(secondary.logged.empty());
    EXPECT_EQ(secondary.logged.back().first, "game_start");
    EXPECT_TRUE(secondary.logged.back().second.empty());
}

TEST_F(AnalyticsManagerTest, UserPropertiesArePushedBeforeTheEvent) {
    Launch();
    // Removes what Launch pushed, so that the 28 below counts a single push of all properties.
    primary.properties.clear();
    secondary.properties.clear();
    userProperties->CurrentLevelNumber = 9;
    analytics->LogEvent("NameChange", {{"name", std::string("Ada")}});
    EXPECT_EQ(primary.properties.size(), 28u);
    EXPECT_EQ(PrimaryProperty("current_level_number"), "9");
    EXPECT_FALSE(secondary.properties.empty());
}

// A deferred send works on a copy: what the caller does with its map afterwards is not sent.
TEST_F(AnalyticsManagerTest, ASendWaitingForTheCloudServicesKeepsTheMapAsItWas) {
    // The fixture's constructor sets an immediate answer; it has to be withdrawn before Launch for
    // the gate to stay open-ended until Answer is called.
    cloud.answerAtOnce.reset();
    Launch();
    AnalyticsParameterMap parameters{{"name", std::string("Ada")}};
    analytics->LogEvent("NameChange", parameters);
    // Changes both a value and the size of the map after the call. Adding an entry may also move
    // the map's storage, so a deferred send that kept a reference would fail here too.
    parameters[0].second = std::string("Bob");
    parameters.emplace_back("extra", 1);
    ASSERT_FALSE(secondary.logged.empty());
    EXPECT_EQ(secondary.logged.back().first, "NameChange") << "the second back-end does not wait";
    EXPECT_TRUE(primary.logged.empty()) << "the gate has not answered yet";

    cloud.Answer(DependencyStatus::Available);
    // Six frames, 0.3 seconds in all, let the sends that wait for the gate run. NameChange was
    // logged last, so it is also expected last.
    for (int i = 0; i < 6; ++i) Step(0.05);
    ASSERT_FALSE(primary.logged.empty());
    const auto& sent = primary.logged.back();
    EXPECT_EQ(sent.name, "NameChange");
    ASSERT_EQ(sent.parameters.size(), 1u);
    EXPECT_EQ(std::get<std::string>(sent.parameters[0].value), "Ada");
}

TEST_F(AnalyticsManagerTest, WithoutCloudServicesOnlyTheSecondBackEndReceives) {
    cloud.answerAtOnce = DependencyStatus::Unavailable;
    Launch();
    analytics->LogEvent("NameChange", {{"name", std::string("Ada")}});
    Step();
    EXPECT_TRUE(primary.logged.empty());
    // Not just the event but also the push of the user properties is withheld from the first
    // back-end.
    EXPECT_TRUE(primary.properties.empty());
    ASSERT_FALSE(secondary.logged.empty());
    EXPECT_EQ(secondary.logged.back().first, "NameChange");
    EXPECT_FALSE(userProperties->AccountId) << "the id is read only from ready cloud services";
}

// A failure while pushing the user properties is logged once; neither back-end gets the event.
TEST_F(AnalyticsManagerTest, AFailureIsLoggedWithItsKindAndSkipsTheRest) {
    Launch();
    // Counted after Launch, and the flag is set after it too, so the events of the launch itself
    // neither fail nor disturb the comparison.
    const size_t primaryBefore = primary.logged.size();
    const size_t secondaryBefore = secondary.logged.size();
    secondary.failUserProperties = true;
    EXPECT_NO_THROW(analytics->LogEvent("NameChange", {{"name", std::string("Ada")}}));
    // The whole list is compared, so a second error would fail the test. The line is made of the
    // event's name, the exception's type and its message.
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Analytics event NameChange failed: std::runtime_error: the client is gone"}));
    // The first back-end misses the event although the second one threw, because the properties
    // are pushed before either back-end is sent the event.
    EXPECT_EQ(primary.logged.size(), primaryBefore);
    EXPECT_EQ(secondary.logged.size(), secondaryBefore);
}

TEST_F(AnalyticsManagerTest, TheSecondBackEndIsSetUpInOrderFromTheSettings) {
    // The manager reads the settings during Launch, so they have to be stored before it.
    settings.SetString(SecondaryAnalyticsSettings::ENDPOINT_SETTING, "https://analytics.example/v1");
    settings.SetString(SecondaryAnalyticsSettings::API_KEY_NAME, "0123456789abcdef0123456789abcdef");
    Launch();
    // Comparing the whole list pins the order: the endpoint and the switches must be known before
    // Initialize, and nothing may be called twice.
    EXPECT_EQ(secondary.calls,
              (std::vector<std::string>{"endpoint https://analytics.example/v1", "logging on", "session events on",
                                        "initialize 0123456789abcdef0123456789abcdef"}));
}

// Later copies of the three components, each on an object of its own, as a scene loaded twice
// would bring them.
class SecondInstancesTest : public LiveServicesFixture {
protected:
    // Launch calls this after adding the fixture's own components and before activating the scene,
    // which makes these the later copies. They are not registered in the scope; the originals are.
    void AddComponents(engine::Scene& scene) override {
        scene.CreateObject("SecondAnalytics").AddComponent<AnalyticsManager>();
        scene.CreateObject("SecondEvents").AddComponent<IngameAnalyticEvents>();
        secondSessions = &scene.CreateObject("SecondSessions").AddComponent<SessionSystem>();
    }
    SessionSystem* secondSessions = nullptr;
};

TEST_F(SecondInstancesTest, DoNothingMoreThanSetTheClientUpAgainAndReportTheSessionTracker) {
    Launch();
    // Removal of an object takes effect when a step flushes the destroyed ones, so a few frames
    // pass before the objects are looked for.
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(std::count(secondary.calls.begin(), secondary.calls.end(), "initialize "), 2)
        << "a second manager prepares the client once more";
    // One error for three duplicates: the surplus session tracker is reported, while the other two
    // have their objects removed.
    EXPECT_EQ(log.Count(LogLevel::Error, "There are multiple instances"), 1u);
    EXPECT_EQ(world.FindScene("Bootstrap")->FindRoot("SecondAnalytics"), nullptr);
    EXPECT_EQ(world.FindScene("Bootstrap")->FindRoot("SecondEvents"), nullptr);

    events.Publish<PlayerNameUpdateEvent>({"Ada"});
    // A second translator still subscribed would turn the one published event into two NameChange
    // entries.
    EXPECT_EQ(std::count(secondary.events.begin(), secondary.events.end(), "NameChange"), 1);
    EXPECT_EQ(std::count(secondary.events.begin(), secondary.events.end(), "SessionStart"), 1);
    EXPECT_EQ(secondSessions->Data(), nullptr) << "the second tracker never loads nor saves";
    // Pausing ends the session; a single SessionEnd shows that the second tracker does not react
    // to the lifecycle.
    lifecycle.SetPaused(true);
    EXPECT_EQ(std::count(secondary.events.begin(), secondary.events.end(), "SessionEnd"), 1);
}

struct IdCase {
    const char* name;
    AppInstanceIdResult answer;
    std::string line;
    std::optional<std::string> accountId;
    // GoogleTest finds this through argument-dependent lookup and shows the row's name in its
    // output instead of a dump of the object's bytes.
    friend void PrintTo(const IdCase& row, std::ostream* out) { *out << row.name; }
};

class AppInstanceIdTest : public LiveServicesFixture, public ::testing::WithParamInterface<IdCase> {};

TEST_P(AppInstanceIdTest, EachOutcomeHasItsLineAndOnlyACompletedOneSetsTheAccount) {
    // The id is requested while the services start, so the answer has to be in place before
    // Launch.
    primary.appInstanceId = GetParam().answer;
    Launch();
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Info, GetParam().line));
    // Compares optionals, so for a cancelled or failed request an AccountId holding an empty text
    // would not pass: it has to be unset.
    EXPECT_EQ(userProperties->AccountId, GetParam().accountId);
}

// Only the completed row expects an account. The failed row's line ends with the error text of the
// answer, here "disk full".
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AppInstanceIdTest,
    ::testing::Values(IdCase{"Completed", {AsyncOutcome::Completed, "abc123", ""}, "App instance ID: abc123", "abc123"},
                      IdCase{"Cancelled", {AsyncOutcome::Cancelled, "", ""}, "App instance ID fetch was canceled.", {}},
                      IdCase{"Failed",
                             {AsyncOutcome::Failed, "", "disk full"},
                             "Encounted an error fetching app instance ID disk full",
                             {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
