// The thirteen analytics events: for each, the bus event that causes it and what reaches both
// back-ends, name, keys, order and kinds.
#include "tests/game/Analytics/LiveServicesFixture.h"

#include "game/Analytics/AnalyticsText.h"
#include "game/Event/Board/AlternateBoardEvents.h"
#include "game/Event/InGame/AnalyticsEvents.h"
#include "game/Event/InGame/CurrencyEvents.h"
#include "game/Event/InGame/LeagueEvents.h"
#include "game/Event/InGame/MatchEvents.h"

#include <functional>

namespace game::test {
namespace {

using Wire = SecondaryEventProperties;  // what the second back-end receives, in order

// Stands for any ten decimal digits: the level and session ids.
const std::string ANY_ID = "<id>";

// Declared early because the two types need each other: a case's cause takes the fixture, and the
// fixture is parameterised by the case.
class CatalogueTest;

// One row of the table: an action and the result expected from it. `wire` is written in the second
// back-end's form; the first back-end's form is derived from it, so a row states its values once.
struct CatalogueCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    // Earlier events may prepare the state, such as a first bootstrap step, because the test reads
    // just the last entry each back-end logged.
    std::function<void(CatalogueTest&)> cause;  // publishes on the bus; the last event counts
    std::string event;
    Wire wire;
    std::vector<std::string> dropped;  // keys both back-ends drop, in map order
    // Lets a failure print the row's name; without it the test library would dump the bytes of the
    // struct.
    friend void PrintTo(const CatalogueCase& row, std::ostream* out) { *out << row.name; }
};

// The causes are lambdas outside the class and cannot reach protected members, so the using
// declarations below make public the ones they need.
class CatalogueTest : public LiveServicesFixture, public ::testing::WithParamInterface<CatalogueCase> {
public:
    // What a case's cause uses.
    using LiveServicesFixture::events;
    using LiveServicesFixture::game;
    using LiveServicesFixture::Step;

protected:
    void SetUp() override {
        LiveServicesFixture::SetUp();
        Launch();
        // The first Bootstrap row counts this frame in its duration, so another step here would
        // change the expected value.
        Step();
        // An ASSERT in SetUp skips the test body, so a failed connection shows up once here and
        // not as missing events in the body.
        ASSERT_TRUE(Gate().IsConnected());
        // Drops what the launch logged, since the test compares the full list of drop warnings.
        log.Clear();
    }
};

// Both conditions are needed: the length rejects "123456789", which has nine digits, and the
// search rejects "12345678x0".
bool IsId(const std::string& text) {
    return text.size() == 10 && text.find_first_not_of("0123456789") == std::string::npos;
}

// The first back-end's form of a pair: integers and booleans as 64-bit integers, floats as
// doubles, texts as they are.
PrimaryAnalyticsParameter PrimaryForm(const std::string& key, const SecondaryEventValue& value) {
    // An integer such as -30 is widened to 64 bits with its sign kept.
    if (const auto* integer = std::get_if<int32_t>(&value)) return {key, int64_t{*integer}};
    if (const auto* floating = std::get_if<float>(&value)) return {key, FloatAsDecimalDouble(*floating)};
    // A true becomes the integer 1 for the first back-end, while the second one receives a
    // boolean.
    if (const auto* boolean = std::get_if<bool>(&value)) return {key, int64_t{*boolean ? 1 : 0}};
    // The last kind left is text; a value of some further kind would throw here. ANY_ID passes
    // through unchanged, so the id placeholder works for both back-ends.
    return {key, std::get<std::string>(value)};
}

// Serves the value types of both back-ends. The kind is compared before the value, so an int64_t 5
// does not pass for an int32_t 5.
template <class Value>
void ExpectSameValue(const Value& actual, const Value& expected, const std::string& key) {
    // Guards the std::get below, which would throw on another kind. A failed ASSERT leaves only
    // this function, so the caller goes on to the next pair.
    ASSERT_EQ(actual.index(), expected.index()) << key << ": another kind";
    // Visiting the expected value fixes the type T, and the actual value is then read as that same
    // type.
    std::visit(
        [&](const auto& want) {
            using T = std::decay_t<decltype(want)>;
            const T& got = std::get<T>(actual);
            if constexpr (std::is_same_v<T, std::string>) {
                // The placeholder counts only on the expected side; an actual text of "<id>" fails
                // because it is not ten digits.
                if (want == ANY_ID) {
                    EXPECT_TRUE(IsId(got)) << key << ": " << got;
                } else {
                    EXPECT_EQ(got, want) << key;
                }
            } else if constexpr (std::is_same_v<T, float>) {
                // Durations are sums of frame times, so an exact comparison could fail on rounding
                // alone.
                EXPECT_FLOAT_EQ(got, want) << key;
            } else if constexpr (std::is_same_v<T, double>) {
                EXPECT_NEAR(got, want, 1e-6) << key;
            } else {
                EXPECT_EQ(got, want) << key;
            }
        },
        expected);
}

// Runs the cause, then holds the last event of each back-end against the row, pair by pair in
// order. A missing, extra or swapped key fails, not just a wrong value.
TEST_P(CatalogueTest, ReachesBothBackEndsWithTheCataloguesKeysOrderAndKinds) {
    const CatalogueCase& row = GetParam();
    row.cause(*this);

    ASSERT_FALSE(secondary.logged.empty());
    const auto& [secondaryName, properties] = secondary.logged.back();
    EXPECT_EQ(secondaryName, row.event);
    // Has to stop the test on a mismatch, because the loop indexes the expected list by the actual
    // size.
    ASSERT_EQ(properties.size(), row.wire.size());
    for (size_t i = 0; i < properties.size(); ++i) {
        EXPECT_EQ(properties[i].first, row.wire[i].first);
        ExpectSameValue(properties[i].second, row.wire[i].second, row.wire[i].first);
    }

    ASSERT_FALSE(primary.logged.empty());
    const FakePrimaryAnalyticsClient::Logged& sent = primary.logged.back();
    EXPECT_EQ(sent.name, row.event);
    EXPECT_FALSE(sent.byNameAlone);
    ASSERT_EQ(sent.parameters.size(), row.wire.size());
    for (size_t i = 0; i < sent.parameters.size(); ++i) {
        // Converts the expected pair, not the one sent, so a wrong kind from the manager is still
        // noticed.
        const PrimaryAnalyticsParameter expected = PrimaryForm(row.wire[i].first, row.wire[i].second);
        EXPECT_EQ(sent.parameters[i].name, expected.name);
        ExpectSameValue(sent.parameters[i].value, expected.value, expected.name);
    }

    // All warnings of the first back-end come before those of the second. Two dropped keys thus
    // give four warnings: skin and ball for the first, then skin and ball for the second. A row
    // without dropped keys demands that there be none.
    std::vector<std::string> warnings;
    for (const std::string& key : row.dropped) warnings.push_back(AnalyticsManager::PRIMARY_UNSUPPORTED + key);
    for (const std::string& key : row.dropped) warnings.push_back(AnalyticsManager::SECONDARY_UNSUPPORTED + key);
    EXPECT_EQ(DropWarnings(), warnings);
}

using Args = LevelEndInitArgs;

// The progression is moved before the event, so `indexAfter` is the board current when the
// handlers run. A win passes 5 and expects level 6; a loss passes 4 and expects level 5.
void PublishLevelEnd(CatalogueTest& test, LevelEndStatus status, int32_t indexAfter) {
    test.game.progression.currentRawBoardIndex = indexAfter;
    test.events.Publish<LevelEndInitEvent>(Args{.LevelEndStatus = status, .LevelIndex = indexAfter});
}

// `levelNumber` is the raw board index plus one. The expected world level starts again after five:
// index 4 gives 5 and 5, index 5 gives 6 and 1. League, skin and ball are the values the fixture's
// game state holds.
Wire LevelWire(int32_t levelNumber, int32_t worldLevel, std::string board = "default") {
    return {{"level_id", ANY_ID},
            {"level_number", levelNumber},
            {"world_level", worldLevel},
            {"league_number", 2},
            {"league_name", std::string("Silver")},
            {"equipped_skin", std::string("Pirate")},
            {"equipped_ball", std::string("Fire")},
            {"equipped_board", std::move(board)}};
}

// The three results follow the level's own pairs, and the order counts. Score and rank come from
// the fixture's state, as the published event does not set them.
Wire LevelEndWire(int32_t levelNumber, int32_t worldLevel, const char* result) {
    Wire wire = LevelWire(levelNumber, worldLevel);
    wire.emplace_back("result", std::string(result));
    wire.emplace_back("score", 42);
    wire.emplace_back("rank", 3);
    return wire;
}

AnalyticsEventArgs Ad(std::string name, AnalyticsParameterMap values) { return {std::move(name), std::move(values)}; }

// A ready-made event of the advertising front, forwarded as it is: its map holds the wire's pairs.
CatalogueCase Forwarded(const char* event, Wire wire) {
    // Pairs are appended in wire order, and each value keeps its kind, so a float stays a float on
    // its way through the map.
    AnalyticsParameterMap map;
    for (const auto& [key, value] : wire)
        map.emplace_back(key, std::visit([](const auto& typed) { return AnalyticsValue(typed); }, value));
    // The event's name is also the case's name, so each ad event can be forwarded by one row only;
    // the second AdClick row needs a name of its own. The lambda holds the map by value because it
    // runs long after this function has returned.
    return {event,
            [event, map](CatalogueTest& test) {
                test.events.Publish<AnalyticsEvent>({event, map});
            },
            event,
            std::move(wire),
            {}};
}

// These strings stand above the table because objects in one source file are initialised from top
// to bottom, and the rows copy them.
const std::string CONTEXT = "shop_skin";
const std::string REWARD = "skin_pirate";

// Texts are wrapped in std::string to name the variant's kind outright, and a bare number means a
// 32-bit integer. Changing a literal's type here changes the kind both back-ends are expected to
// receive.
const CatalogueCase CASES[] = {
    {"Bootstrap",
     [](CatalogueTest& t) {
         t.events.Publish<BootstrapEvent>({1, "analytics_sdk_initialized"});
     },
     "Bootstrap",
     {{"bootstrap_step_nb", 1},
      {"bootstrap_step_name", std::string("analytics_sdk_initialized")},
      // Since the timer started: the launch's frame, the inventory's settle delay, one more frame.
      {"duration", static_cast<float>(InventoryService::SETTLE_DELAY_SECONDS) + 2.0f / 60.0f}},
     {}},
    {"BootstrapBackToBackHasTheFloor",
     [](CatalogueTest& t) {
         // Both steps fall in the same frame, so the measured time is zero and the expected
         // duration is the floor of 0.01.
         t.events.Publish<BootstrapEvent>({2, "ads_sdk_initialized"});
         t.events.Publish<BootstrapEvent>({3, "pass_to_menu"});
     },
     "Bootstrap",
     {{"bootstrap_step_nb", 3}, {"bootstrap_step_name", std::string("pass_to_menu")}, {"duration", 0.01f}},
     {}},
    {"BootstrapMeasuresFromThePreviousStep",
     [](CatalogueTest& t) {
         t.events.Publish<BootstrapEvent>({3, "pass_to_menu"});
         // Half a second passes between the steps. The expected 0.5 leaves out the time before
         // step 3, so each step has to restart the timer.
         t.Step(0.5);
         t.events.Publish<BootstrapEvent>({4, "pass_to_menu_completed"});
     },
     "Bootstrap",
     {{"bootstrap_step_nb", 4}, {"bootstrap_step_name", std::string("pass_to_menu_completed")}, {"duration", 0.5f}},
     {}},
    {"FTUE",
     [](CatalogueTest& t) {
         // Board index 3 is reported as level 4, by the same plus-one rule as in the level events.
         t.game.progression.currentRawBoardIndex = 3;
         t.events.Publish<FTUEEvent>({1, "throw_ball", 1, "hand_tutorial"});
     },
     "FTUE",
     {{"tutorial_nb", 1},
      {"tutorial_name", std::string("throw_ball")},
      {"tutorial_step_nb", 1},
      {"tutorial_step_name", std::string("hand_tutorial")},
      {"level_number", 4}},
     {}},
    {"SessionStart",
     [](CatalogueTest& t) {
         t.events.Publish<SessionStartEvent>({true, "0123456789"});
     },
     "SessionStart",
     {{"first_daily_session", true}, {"session_id", std::string("0123456789")}},
     {}},
    {"SessionEnd",
     [](CatalogueTest& t) {
         t.events.Publish<SessionEndEvent>({false, "0123456789", 75, "paused", "Gameplay"});
     },
     "SessionEnd",
     {{"first_daily_session", false},
      {"session_id", std::string("0123456789")},
      {"session_duration", 75},
      {"session_end_reason", std::string("paused")},
      {"game_context", std::string("Gameplay")}},
     {}},
    {"SessionEndWithoutReasonOrContext",
     [](CatalogueTest& t) {
         // Reason and context are left off the wire and the dropped list is empty, so their
         // absence raises no warning, unlike a skin that is not equipped.
         t.events.Publish<SessionEndEvent>({true, "0123456789", 3, "", ""});
     },
     "SessionEnd",
     {{"first_daily_session", true}, {"session_id", std::string("0123456789")}, {"session_duration", 3}},
     {}},
    {"LevelStart",
     [](CatalogueTest& t) {
         t.game.progression.currentRawBoardIndex = 4;
         t.events.Publish<LevelStartEvent>({});
     },
     "LevelStart",
     LevelWire(5, 5),
     {}},
    {"LevelStartOnTheAlternateBoard",
     [](CatalogueTest& t) {
         // The board's status comes by event and is kept until the level starts. The index is left
         // alone, so this is level 1.
         t.events.Publish<Board::Events::AlternateBoardStatusChangeEvent>({.IsEnabled = true, .IsBought = true});
         t.events.Publish<LevelStartEvent>({});
     },
     "LevelStart",
     LevelWire(1, 1, "nice"),
     {}},
    {"LevelStartWithNothingEquipped",
     [](CatalogueTest& t) {
         // With neither item equipped the event still goes out, shortened by two pairs, and each
         // back-end warns about both keys.
         t.game.equippedSkin = nullptr;
         t.game.equippedBall = nullptr;
         t.events.Publish<LevelStartEvent>({});
     },
     "LevelStart",
     {{"level_id", ANY_ID},
      {"level_number", 1},
      {"world_level", 1},
      {"league_number", 2},
      {"league_name", std::string("Silver")},
      {"equipped_board", std::string("default")}},
     {"equipped_skin", "equipped_ball"}},
    {"LevelEndAfterAWinDescribesTheNextBoard",
     [](CatalogueTest& t) { PublishLevelEnd(t, LevelEndStatus::Win, 5); },
     "LevelEnd",
     LevelEndWire(6, 1, "win"),
     {}},
    {"LevelEndAfterALossDescribesTheBoardPlayed",
     [](CatalogueTest& t) { PublishLevelEnd(t, LevelEndStatus::Lose, 4); },
     "LevelEnd",
     LevelEndWire(5, 5, "lose"),
     {}},
    {"ButtonClick",
     [](CatalogueTest& t) { t.events.Publish<ButtonClickEvent>({"play"}); },
     "ButtonClick",
     {{"button_name", std::string("play")}},
     {}},
    {"NameChange",
     [](CatalogueTest& t) { t.events.Publish<PlayerNameUpdateEvent>({"Ada"}); },
     "NameChange",
     {{"name", std::string("Ada")}},
     {}},
    {"ResourceChangeBeforeAnyStateReportsTheMainMenu",
     [](CatalogueTest& t) {
         // The currency's id "1" is turned into the name "Ticket". The amounts swap places as
         // well: the change goes out before the new balance.
         t.events.Publish<CurrencyChangedEvent>({.CurrencyId = "1", .NewAmount = 120, .ChangeAmount = -30});
     },
     "ResourceChange",
     {{"resource_name", std::string("Ticket")},
      {"change_amount", -30},
      {"balance", 120},
      {"context", std::string("MainMenu")}},
     {}},
    Forwarded("AdShow", {{"context", CONTEXT},
                         {"reward", REWARD},
                         {"provider", std::string("Network")},
                         {"ad_type", std::string("rewarded")},
                         {"ad_unit_id", std::string("unit-1")}}),
    Forwarded("AdClick", {{"context", CONTEXT},
                          {"reward", REWARD},
                          {"provider", std::string("Network")},
                          {"ad_type", std::string("rewarded")},
                          {"revenue", 0.05f},
                          {"ad_unit_id", std::string("unit-1")}}),
    // The type before the provider, unlike the three others.
    Forwarded("AdComplete", {{"context", CONTEXT},
                             {"reward", REWARD},
                             {"ad_type", std::string("rewarded")},
                             {"provider", std::string("Network")},
                             {"revenue", 0.05f},
                             {"ad_unit_id", std::string("unit-1")}}),
    {"AdFailWithAReasonNeverSet",
     [](CatalogueTest& t) {
         // A value that was never set costs only its own pair; the four others are sent as usual.
         t.events.Publish<AnalyticsEvent>(Ad("AdFail", {{"context", CONTEXT},
                                                        {"reward", REWARD},
                                                        {"provider", std::string("Network")},
                                                        {"ad_type", std::string("rewarded")},
                                                        {"reason", AnalyticsValue()}}));
     },
     "AdFail",
     {{"context", CONTEXT},
      {"reward", REWARD},
      {"provider", std::string("Network")},
      {"ad_type", std::string("rewarded")}},
     {"reason"}},
    {"SixtyFourBitIntegersDoublesAndListsAreDropped",
     [](CatalogueTest& t) {
         // A double 0.05 is dropped where the float 0.05f of the plain AdClick row goes through.
         // The 64-bit integer is dropped too, even though the first back-end receives its integers
         // in that width: what counts is the kind put into the map.
         t.events.Publish<AnalyticsEvent>(Ad("AdClick", {{"context", CONTEXT},
                                                         {"reward", REWARD},
                                                         {"provider", std::vector<std::string>{"a", "b"}},
                                                         {"ad_type", std::string("rewarded")},
                                                         {"revenue", 0.05},
                                                         {"ad_unit_id", int64_t{12}}}));
     },
     "AdClick",
     {{"context", CONTEXT}, {"reward", REWARD}, {"ad_type", std::string("rewarded")}},
     {"provider", "revenue", "ad_unit_id"}},
};

// Naming tests after their rows keeps a failure readable and lets one row be run by name, where
// the default would be a bare index.
INSTANTIATE_TEST_SUITE_P(Events, CatalogueTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
