/*
 * Fills a UserPropertiesManager with values, sends them, and reads back what two fake analytics
 * clients recorded. Each send goes two ways: texts to the primary client, held back until the
 * cloud services check succeeds, and typed values to the secondary client at once. The fixture's
 * fakes record into lists that the helper lookups search, so each test sets its values, sends,
 * lets the check answer and then compares. The later tests put components into a scene with a
 * dependency scope, to cover the handling of a second manager and the frame-rate average that
 * FpsTracker writes into the manager.
 */
#include "tests/game/Analytics/AnalyticsFakes.h"
#include "tests/game/Services/GateFixture.h"
#include "tests/support/TestWorld.h"

#include "game/Analytics/FpsTracker.h"
#include "game/Analytics/UserPropertiesManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game::test {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// The order is part of the expectation: the whole vector is compared with the keys the primary
// client received, so a moved, missing or repeated key fails just as a misspelt one does.
const std::vector<std::string> CATALOGUE = {"account_id",
                                            "current_level_number",
                                            "current_league_number",
                                            "current_league_name",
                                            "current_world_level",
                                            "app_version",
                                            "total_level_attempt",
                                            "install_date",
                                            "network_status",
                                            "total_sessions",
                                            "first_app_version",
                                            "is_end_game",
                                            "nb_active_days",
                                            "active_playtime",
                                            "current_money_balance",
                                            "average_fps",
                                            "skins_owned",
                                            "balls_owned",
                                            "boards_owned",
                                            "equipped_skin",
                                            "equipped_ball",
                                            "equipped_board",
                                            "nb_skins_owned",
                                            "nb_balls_owned",
                                            "nb_boards_owned",
                                            "games_won",
                                            "strike_thrown",
                                            "perfect_score"};

class UserProperties : public GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        // The base SetUp has to run first, because Gate() comes from that base. The manager is
        // wired by a direct call here, without a scene or scope, and is passed as its own first
        // argument.
        manager.Construct(manager, Gate(), primary, secondary);
    }

    std::vector<std::string> PrimaryKeys() const {
        std::vector<std::string> keys;
        for (const auto& [key, value] : primary.properties) keys.push_back(key);
        return keys;
    }
    // Returns a marker text for a key that never arrived, so that a property sent with an empty
    // text can be told apart from one that was not sent.
    std::string PrimaryText(const std::string& key) const {
        for (const auto& [name, value] : primary.properties)
            if (name == key) return value;
        return "<not sent>";
    }
    // Null means the key was not sent. The pointer refers into the fake's own list, so use it
    // before anything else is sent; the tests that dereference it directly rely on the key being
    // there.
    const SecondaryUserPropertyValue* Secondary(const std::string& key) const {
        for (const auto& [name, value] : secondary.properties)
            if (name == key) return &value;
        return nullptr;
    }

    FakePrimaryAnalyticsClient primary;
    FakeSecondaryAnalyticsClient secondary;
    UserPropertiesManager manager;
};

TEST_F(UserProperties, AllTwentyEightGoInCatalogueOrderAsTextsFirstAndTypedSecond) {
    // The check is answered as soon as it is asked for, so the primary client has its properties
    // when SendUserProperties returns and no frame has to be stepped.
    cloud.answerAtOnce = DependencyStatus::Available;
    manager.AccountId = "a1b2";
    manager.CurrentLevelNumber = 42;
    manager.CurrentLeagueName = "Bronze";
    manager.AppVersion = manager.FirstAppVersion = "0.1.0";
    manager.InstallDate = "2024-03-01";
    manager.NetworkStatus = "Wifi";
    manager.IsEndGame = true;
    manager.AverageFps = 59.5f;
    // The quotation marks inside the second name make the list text prove its escaping: the
    // primary client must get them with backslashes, the secondary client the plain strings.
    manager.SkinsOwned = std::vector<std::string>{"Red", "Blue \"2\""};
    manager.NumberSkinsOwned = 2;
    // An empty list still counts as a value. It is sent as "[]" without a warning, unlike a list
    // that was never assigned, which goes out as an empty text.
    manager.BallsOwned = std::vector<std::string>{};
    manager.BoardsOwned = std::vector<std::string>{"default"};
    manager.EquippedSkin = manager.EquippedBall = "Red";
    manager.EquippedBoard = "default";
    manager.SendUserProperties();

    EXPECT_EQ(PrimaryKeys(), CATALOGUE);
    EXPECT_EQ(PrimaryText("current_level_number"), "42");
    // This number was never assigned; it goes out as its zero default and causes no warning.
    EXPECT_EQ(PrimaryText("current_league_number"), "0");
    EXPECT_EQ(PrimaryText("is_end_game"), "True");
    EXPECT_EQ(PrimaryText("average_fps"), "59.5");
    EXPECT_EQ(PrimaryText("skins_owned"), R"(["Red","Blue \"2\""])");
    EXPECT_EQ(PrimaryText("balls_owned"), "[]");
    EXPECT_EQ(PrimaryText("nb_skins_owned"), "2");

    ASSERT_EQ(secondary.properties.size(), 28u);
    EXPECT_EQ(*Secondary("current_level_number"), SecondaryUserPropertyValue(int32_t{42}));
    EXPECT_EQ(*Secondary("is_end_game"), SecondaryUserPropertyValue(true));
    EXPECT_EQ(*Secondary("average_fps"), SecondaryUserPropertyValue(59.5f));
    EXPECT_EQ(*Secondary("skins_owned"), SecondaryUserPropertyValue(std::vector<std::string>{"Red", "Blue \"2\""}));
    EXPECT_EQ(*Secondary("equipped_board"), SecondaryUserPropertyValue(std::string("default")));
    // Holds because each of the twelve properties that can lack a value was given one above;
    // leaving one out would log a warning and also drop the secondary count below 28.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UserProperties, PropertiesWithoutAValueWarnAndReachTheFirstBackEndEmpty) {
    cloud.answerAtOnce = DependencyStatus::Available;
    manager.SendUserProperties();
    // Listed in catalogue order, since the warnings are compared as a sequence. Numbers and flags
    // are absent because they have defaults and so are never without a value.
    const std::vector<std::string> unset = {"account_id",     "current_league_name", "app_version",   "install_date",
                                            "network_status", "first_app_version",   "skins_owned",   "balls_owned",
                                            "boards_owned",   "equipped_skin",       "equipped_ball", "equipped_board"};
    std::vector<std::string> warnings;
    for (const std::string& key : unset) warnings.push_back("UserProperty: Unsupported parameter type for key " + key);
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning), warnings);
    for (const std::string& key : unset) {
        // The two clients treat a missing value differently: the primary one still receives the
        // key, with an empty text, while the secondary one does not receive the key at all.
        EXPECT_EQ(PrimaryText(key), "") << key;
        EXPECT_EQ(Secondary(key), nullptr) << key;
    }
    EXPECT_EQ(PrimaryText("is_end_game"), "False");
    EXPECT_EQ(PrimaryText("average_fps"), "0");
    // 28 properties less the 12 without a value leaves 16.
    EXPECT_EQ(secondary.properties.size(), 16u);
}

TEST_F(UserProperties, TheFirstBackEndWaitsForTheGateWithTheValuesOfTheSendingMoment) {
    manager.CurrentLevelNumber = 5;
    manager.SendUserProperties();
    EXPECT_TRUE(primary.properties.empty());
    EXPECT_EQ(*Secondary("current_level_number"), SecondaryUserPropertyValue(int32_t{5})) << "the second at once";
    // Changed between sending and the answer to show that the waiting texts were fixed at the
    // send: the primary client must later get 5, not 6.
    manager.CurrentLevelNumber = 6;

    cloud.Answer(DependencyStatus::Available);
    // The answer alone is not relied on to deliver the texts; a few frames are stepped so that the
    // waiting work can run.
    for (int i = 0; i < 3; ++i) Frame(0.05);
    EXPECT_EQ(PrimaryKeys(), CATALOGUE) << "every property once the check succeeds";
    EXPECT_EQ(PrimaryText("current_level_number"), "5");
    // All 28 properties wait on a single check, not on one check each.
    EXPECT_EQ(cloud.checkCount, 1);
}

TEST_F(UserProperties, UnavailableServicesKeepEveryPropertyFromTheFirstBackEnd) {
    cloud.answerAtOnce = DependencyStatus::Unavailable;
    manager.SendUserProperties();
    EXPECT_TRUE(primary.properties.empty());
    // The secondary client does not depend on the check, so it still gets the 16 properties that
    // have a value.
    EXPECT_EQ(secondary.properties.size(), 16u);
}

TEST_F(UserProperties, LogToConsoleListsThePairs) {
    UserPropertiesManager::LogToConsole({{"a", "1"}, {"b", "x"}});
    // A separator follows each pair, the last one included, so the expected text ends in a comma
    // and a space.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "UserProperties (a:1), (b:x), "));
}

TEST(UserPropertiesManager, ASecondInstanceDestroysItsOwnObject) {
    engine::test::TestWorld test;
    engine::Scene& scene = test.world.CreateScene("Scene");
    engine::Settings settings;
    FakeCloudServicesClient cloud;
    FakePushMessagingClient messaging;
    FakeRuntimePermissions permissions;
    CloudServicesGate gate(test.scheduler, settings, cloud, messaging, permissions);
    FakePrimaryAnalyticsClient primary;
    FakeSecondaryAnalyticsClient secondary;
    engine::GameObject& first = scene.CreateObject("First");
    engine::GameObject& second = scene.CreateObject("Second");
    auto& kept = first.AddComponent<UserPropertiesManager>();
    second.AddComponent<UserPropertiesManager>();
    engine::di::ScopeBuilder scope("Test");
    // Only the first manager is registered, so the second one is handed an instance other than
    // itself and removes its own object.
    scope.RegisterInstance(kept);
    scope.RegisterInstance(gate);
    scope.RegisterInstance(primary).As<IPrimaryAnalyticsClient>();
    scope.RegisterInstance(secondary).As<ISecondaryAnalyticsClient>();
    // Handles are taken before activation because the second object is gone afterwards; a handle
    // can still be asked whether its object lives, where the plain reference would dangle.
    engine::Handle<engine::GameObject> firstHandle(&first), secondHandle(&second);
    test.world.ActivateScene(scene, scope.Build());
    test.StepFrame(0.016);
    EXPECT_TRUE(firstHandle);
    EXPECT_FALSE(secondHandle);
}

// Frame-rate samples: five frame times, then the average the sixth frame computes.
struct FpsCase {
    // Becomes the suffix of the generated test name, so it must be unique within the table and
    // hold only letters, digits or underscores.
    const char* name;
    std::vector<float> frameTimes;
    // In frames per second. For the zero-length case it equals the 12 that the test stores
    // beforehand, meaning that the average was left alone.
    float expected;
};

class FpsSampling : public ::testing::TestWithParam<FpsCase> {};

TEST_P(FpsSampling, AveragesFiveFramesOnTheSixth) {
    engine::test::TestWorld test;
    engine::Scene& scene = test.world.CreateScene("Scene");
    UserPropertiesManager& properties = scene.CreateObject("Properties").AddComponent<UserPropertiesManager>();
    // A non-zero start value shows both that nothing is written during the first five frames and
    // that zero-length samples leave the old average in place.
    properties.AverageFps = 12.0f;  // a previous average
    scene.CreateObject("Fps").AddComponent<FpsTracker>();
    FakeCloudServicesClient cloud;
    FakePushMessagingClient messaging;
    FakeRuntimePermissions permissions;
    engine::Settings settings;
    CloudServicesGate gate(test.scheduler, settings, cloud, messaging, permissions);
    FakePrimaryAnalyticsClient primary;
    FakeSecondaryAnalyticsClient secondary;
    engine::di::ScopeBuilder scope("Test");
    scope.RegisterInstance(properties);
    scope.RegisterInstance(test.time);
    scope.RegisterInstance(gate);
    scope.RegisterInstance(primary).As<IPrimaryAnalyticsClient>();
    scope.RegisterInstance(secondary).As<ISecondaryAnalyticsClient>();
    test.world.ActivateScene(scene, scope.Build());
    test.time.SetTimeScale(0.0f);  // unscaled times: game time may stand still
    for (float frameTime : GetParam().frameTimes) test.StepFrame(frameTime);
    EXPECT_FLOAT_EQ(properties.AverageFps, 12.0f) << "no average before the sixth frame";
    // This long frame triggers the calculation but is not part of it: five frames over 0.1 s give
    // 50, whereas counting it would give 6 / 1.1, about 5.5.
    test.StepFrame(1.0);
    EXPECT_NEAR(properties.AverageFps, GetParam().expected, 1e-3f);
}

// The uneven case separates two ways of averaging. Five frames over a summed 0.1 s give 50, while
// the mean of the single rates, four of 100 and one of 16.7, would be about 83. The zero case sums
// to 0 s, which cannot be divided by.
INSTANTIATE_TEST_SUITE_P(Table, FpsSampling,
                         ::testing::Values(FpsCase{"Even", {0.02f, 0.02f, 0.02f, 0.02f, 0.02f}, 50.0f},
                                           FpsCase{"Uneven", {0.01f, 0.01f, 0.01f, 0.01f, 0.06f}, 50.0f},
                                           FpsCase{"ZeroLengthKeepsTheLast", {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 12.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
