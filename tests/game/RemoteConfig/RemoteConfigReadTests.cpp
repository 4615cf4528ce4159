/*
 * Checks how the config service turns a client's raw values into typed ones, and what it logs and
 * answers when it cannot. A fake client takes the place of the real one: tests put values straight
 * into its map, and its tasks finish without waiting, so initialisation is done as soon as the
 * call returns and no frames are run. A table covers the conversion rules for each type, comparing
 * both the value read and the lines logged. The other tests cover reads before, after and without
 * a successful initialisation, the listing of all entries, and the JSON shape check.
 */
#include "game/RemoteConfig/IRemoteConfigClient.h"
#include "game/RemoteConfig/RemoteConfigService.h"
#include "tests/game/Services/GateFixture.h"

#include <map>

namespace game::test {

// A record type read from a JSON value.
struct ConfigRecord {
    std::string name;
    int count = 0;
};
// The macro defines the JSON conversion functions in the namespace where it stands. They must
// share the record's namespace, because the JSON library finds them by argument-dependent lookup.
// Reading a record throws when a field is missing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ConfigRecord, name, count)

namespace {

// Values as the test sets them; every key it knows is in Keys.
class FakeRemoteConfigClient final : public IRemoteConfigClient {
public:
    engine::Task<void> SetConfigSettingsAsync(RemoteConfigSettings given) override {
        settings = given;
        co_return;
    }
    engine::Task<void> SetDefaultsAsync(RemoteConfigDefaults given) override {
        // The co_return below makes this function a coroutine, so the exception passes through the
        // task's promise and the service meets it when it awaits the registration.
        if (!defaultsFailure.empty()) throw std::runtime_error(defaultsFailure);
        defaults = std::move(given);
        co_return;
    }
    engine::Task<void> FetchAsync(std::chrono::milliseconds) override { co_return; }
    // Activation reports that nothing new came in, and initialisation still succeeds: the table's
    // reads after it log no warning about a missing initialisation.
    engine::Task<bool> ActivateAsync() override { co_return false; }
    // The map keeps its keys sorted, so a listing built from them comes in alphabetical order,
    // whatever order the test set them in.
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : values) keys.push_back(key);
        return keys;
    }
    RemoteConfigValue GetValue(const std::string& key) const override {
        const auto found = values.find(key);
        // Registered defaults are stored but not served from here: a key that is only a default
        // gets the same empty value as an unknown one. HasKey has to tell the two apart by what
        // the service registered.
        return found == values.end() ? RemoteConfigValue{} : found->second;
    }

    RemoteConfigSettings settings;
    RemoteConfigDefaults defaults;
    std::map<std::string, RemoteConfigValue> values;
    std::string defaultsFailure;  // non-empty: registering the defaults fails with it
};

class RemoteConfigReads : public GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        cloud.answerAtOnce = DependencyStatus::Available;
        service.Construct(Gate(), client);
    }

    void Initialize() {
        ASSERT_TRUE(service.InitializeAsync().IsDone());
        // Initialisation writes lines of its own. Without this, the exact line counts in the table
        // would include them.
        log.Clear();
    }

    FakeRemoteConfigClient client;
    RemoteConfigService service;
};

enum class ReadAs { Text, Bool, Int32, Int64, Float, Double, Record };

struct ReadCase {
    const char* name;
    ReadAs readAs;
    RemoteConfigValue value;
    std::string expected;                  // the value read, as text
    std::vector<std::string> logPrefixes;  // every line logged, each starting so
};

// Reads "key" as the case's type, with a default that no case's value has.
std::string Read(IRemoteConfigService& service, ReadAs readAs) {
    switch (readAs) {
        case ReadAs::Text:
            return service.GetValue<std::string>("key", "fallback");
        case ReadAs::Bool:
            return service.GetValue<bool>("key", false) ? "true" : "false";
        case ReadAs::Int32:
            return fmt::format("{}", service.GetValue<int32_t>("key", -7));
        case ReadAs::Int64:
            return fmt::format("{}", service.GetValue<int64_t>("key", -7));
        case ReadAs::Float:
            // Formatting prints the shortest text that reads back as the same float, so 28.4f
            // gives "28.4" and can be compared as a string. Widened to double first, it would
            // print as 28.399999618530273.
            return fmt::format("{}", service.GetValue<float>("key", -7.5f));
        case ReadAs::Double:
            return fmt::format("{}", service.GetValue<double>("key", -7.5));
        case ReadAs::Record: {
            const ConfigRecord record = service.GetValue<ConfigRecord>("key", ConfigRecord{"fallback", -7});
            return fmt::format("{}/{}", record.name, record.count);
        }
    }
    // Reached only with a value outside the enum; the switch returns for each named one.
    return {};
}

// The views are set by hand and need not agree with the text, which lets a row show where its
// result came from. Remote("TRUE", false) reading as true means the text decided, while
// Remote("yes", true) reading as true means the view did.
RemoteConfigValue Remote(std::string text, bool booleanView = false, int64_t longView = 0, double doubleView = 0.0) {
    return {RemoteConfigValueSource::Remote, std::move(text), booleanView, longView, doubleView};
}

class RemoteConfigReadRules : public RemoteConfigReads, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(RemoteConfigReadRules, ReadTheValueOrTheDefaultWithTheirLogLines) {
    Initialize();
    // Set after initialisation and still seen by the read, because the service asks the client for
    // the value at that time.
    client.values["key"] = GetParam().value;
    EXPECT_EQ(Read(service, GetParam().readAs), GetParam().expected);
    const std::vector<engine::LogLine> lines = log.Lines();
    // Fatal, because the loop below indexes the expected prefixes by the number of lines logged.
    ASSERT_EQ(lines.size(), GetParam().logPrefixes.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].message.starts_with(GetParam().logPrefixes[i])) << lines[i].message;
}

// The second "key" is the name of the key being read. The trailing space lets each row append its
// type's name.
const std::string NO_CONVERSION = "No suitable conversion found for key key to type ";

// Text that parses as the wanted type wins, and otherwise the client's view is used. " +42 " gives
// 42 although its view is 0, while "3.5" is no integer and takes the view 3. The 64-bit view
// 9999999999 exceeds 2147483647, so a 32-bit read logs an error and answers -7. 1e39 is a finite
// double but above the largest float, about 3.4e38, so it is rejected. Empty text is a valid
// string but not a record. Malformed JSON logs two lines, one for the parse and one for the
// missing conversion.
INSTANTIATE_TEST_SUITE_P(
    Table, RemoteConfigReadRules,
    ::testing::Values(
        ReadCase{"TextAsGiven", ReadAs::Text, Remote("hello"), "hello", {}},
        ReadCase{"EmptyTextIsNotTheDefault", ReadAs::Text, Remote(""), "", {}},
        ReadCase{"BoolTrueInCapitals", ReadAs::Bool, Remote("TRUE", false), "true", {}},
        ReadCase{"BoolFalseInAnyCase", ReadAs::Bool, Remote("False", true), "false", {}},
        ReadCase{"BoolYesIsTheClientsView", ReadAs::Bool, Remote("yes", true), "true", {}},
        ReadCase{"BoolOneIsTheClientsView", ReadAs::Bool, Remote("1", false), "false", {}},
        ReadCase{"BoolEmptyIsTheClientsView", ReadAs::Bool, Remote("", true), "true", {}},
        ReadCase{"IntParsesItsText", ReadAs::Int32, Remote(" +42 ", false, 0), "42", {}},
        ReadCase{"IntFromAFractionTakesThe64BitView", ReadAs::Int32, Remote("3.5", true, 3, 3.5), "3", {}},
        ReadCase{"IntBeyond32BitsIsAnError",
                 ReadAs::Int32,
                 Remote("9999999999", true, 9999999999),
                 "-7",
                 {"Error getting value for key key: 9999999999 is outside the range of a 32-bit integer"}},
        ReadCase{"LongBeyond32Bits", ReadAs::Int64, Remote("9999999999", true, 9999999999), "9999999999", {}},
        ReadCase{"FloatParsesItsText", ReadAs::Float, Remote("28.4"), "28.4", {}},
        ReadCase{"FloatFromOtherTextTakesTheDoubleView", ReadAs::Float, Remote("about", true, 1, 1.5), "1.5", {}},
        ReadCase{"FloatNotANumberIsRejected", ReadAs::Float, Remote("NaN"), "-7.5", {NO_CONVERSION + "float"}},
        ReadCase{"FloatOutOfRangeIsRejected",
                 ReadAs::Float,
                 Remote("1e39", true, 0, 1e39),
                 "-7.5",
                 {NO_CONVERSION + "float"}},
        ReadCase{"DoubleParsesItsText", ReadAs::Double, Remote("0.1"), "0.1", {}},
        ReadCase{"DoubleInfinityIsRejected", ReadAs::Double, Remote("inf"), "-7.5", {NO_CONVERSION + "double"}},
        ReadCase{"RecordFromJson", ReadAs::Record, Remote(R"({"name": "box", "count": 2})"), "box/2", {}},
        ReadCase{"RecordFromEmptyText",
                 ReadAs::Record,
                 Remote(""),
                 "fallback/-7",
                 {NO_CONVERSION + "game::test::ConfigRecord"}},
        ReadCase{"RecordFromMalformedJson",
                 ReadAs::Record,
                 Remote("{box"),
                 "fallback/-7",
                 {"Cannot convert Remote Config JSON for key: ", NO_CONVERSION + "game::test::ConfigRecord"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigReads, BeforeInitialisationEveryReadAnswersItsDefault) {
    const std::string warning = "Remote Config not initialized yet. Returning default value.";
    EXPECT_EQ(service.GetValue<int32_t>("strike_repeat_value", 9), 9);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, warning), 1u);
    // Each of the sixteen fields is read through the same guarded path, so the one warning from
    // above grows to 17. Every field falls back to its own default, which makes the whole record
    // equal to the defaults.
    EXPECT_EQ(service.GetRemoteConfigData(), RemoteConfigData::GetDefaults());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, warning), 17u) << "once per field";
    EXPECT_TRUE(service.GetAll().empty());
    EXPECT_FALSE(service.HasKey("strike_repeat_value"));
}

TEST_F(RemoteConfigReads, InitialisationRegistersTheSixteenDefaultsInOrderWithAnHourBetweenFetches) {
    Initialize();
    EXPECT_EQ(client.settings.minimumFetchInterval, std::chrono::hours(1));
    ASSERT_EQ(client.defaults.size(), 16u);
    EXPECT_EQ(client.defaults.front(),
              (std::pair<std::string, RemoteConfigDefault>("is_swipeanglecontrol_active", false)));
    // The default is held as a float, neither widened to double nor turned into text, so the
    // comparison is exact.
    EXPECT_EQ(client.defaults[9], (std::pair<std::string, RemoteConfigDefault>("ads_time", 28.4f)));
    EXPECT_EQ(client.defaults.back().first, "tos_url");
    EXPECT_TRUE(service.HasKey("ads_time")) << "a key with only a registered default";
    EXPECT_FALSE(service.HasKey("unknown"));
}

TEST_F(RemoteConfigReads, GetAllSkipsStaticValuesAndTakesTheFirstNonEmptyView) {
    Initialize();
    // The views are tried in the order text, double, long, bool, and zero counts as empty.
    // "b_double" has both 2 and 2.5 and yields 2.5; "c_long" has the double 0.0 and so yields 4;
    // "d_bool" has nothing but its true. The default-constructed value counts as static and is
    // left out.
    client.values = {{"a_text", Remote("on")},
                     {"b_double", Remote("", true, 2, 2.5)},
                     {"c_long", Remote("", true, 4, 0.0)},
                     {"d_bool", Remote("", true)},
                     {"e_static", RemoteConfigValue{}}};
    const RemoteConfigEntries expected = {
        {"a_text", std::string("on")}, {"b_double", 2.5}, {"c_long", int64_t{4}}, {"d_bool", true}};
    EXPECT_EQ(service.GetAll(), expected);
}

TEST_F(RemoteConfigReads, AFailedInitialisationIsLoggedAndLeavesTheDefaults) {
    client.defaultsFailure = "no space";
    engine::Task<void> init = service.InitializeAsync();
    EXPECT_TRUE(init.IsDone());
    // The service catches the failure and logs it, so whoever awaits initialisation carries on.
    // IsInitialized is the way to learn that it did not succeed.
    EXPECT_FALSE(init.HasFailed());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to initialize Remote Config: no space"));
    EXPECT_FALSE(service.IsInitialized());
    EXPECT_EQ(service.GetValue<int32_t>("low_quality_fps", 50), 50);
}

TEST_F(RemoteConfigReads, AFetchBeforeInitialisationFailsAtOnce) {
    // The returned task is dropped, so the log is where the failure shows.
    EXPECT_TRUE(service.FetchAndActivateAsync().IsDone());
    ASSERT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error)[0].starts_with("Error in FetchAndActivate: "));
}

TEST(RemoteConfigService, IsValidJsonWantsBracesOrBracketsAroundTrimmedText) {
    EXPECT_TRUE(RemoteConfigService::IsValidJson(" {\"a\": 1} "));
    EXPECT_TRUE(RemoteConfigService::IsValidJson("[1, 2]"));
    EXPECT_FALSE(RemoteConfigService::IsValidJson("   "));
    // Both ends are bracket characters, but they do not form a pair. The blank text above trims to
    // nothing and has no ends to look at.
    EXPECT_FALSE(RemoteConfigService::IsValidJson("{]"));
    EXPECT_FALSE(RemoteConfigService::IsValidJson("text"));
}

}  // namespace
}  // namespace game::test
