/*
 * Runs the two real analytics clients end to end: the first writes JSON lines to a file through an
 * executor the test runs by hand, the second posts JSON batches over HTTP or falls back to a local
 * file. A test sets a client up, logs events, lets the background work happen and then reads back
 * files, requests and log messages. For the first client that means RunAll; for the second it
 * means waiting on a loopback server, polling the log with a limit, or destroying the client. The
 * order of calls matters throughout, because an event carries the user properties set before it.
 */
#include "tests/engine/net/LoopbackServer.h"
#include "tests/game/Analytics/AnalyticsFakes.h"
#include "tests/game/Services/GateFixture.h"

#include "game/Analytics/PrimaryAnalyticsFileClient.h"
#include "game/Analytics/SecondaryAnalyticsHttpClient.h"
#include "game/Analytics/SecondaryAnalyticsSettings.h"
#include "game/Analytics/SecretText.h"
#include "game/Analytics/UserPropertiesManager.h"

#include "engine/tasks/ManualBackgroundExecutor.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace game::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Searched for verbatim in request bodies, log lines and the fallback file, so no event name or
// value in these tests may contain it.
const std::string API_KEY = "0123456789abcdef0123456789abcdef";

// A file that is missing gives an empty list, since getline fails at once; a line that is not
// valid JSON makes parse throw and fails the test.
std::vector<Json> ReadJsonLines(const fs::path& file) {
    std::vector<Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}

// The keys come back in the order they stand in the file, because ordered_json keeps insertion
// order; plain nlohmann::json would sort them and a check of the order would prove nothing.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// Real clients in a folder of their own, the first over a manual executor.
class AnalyticsClients : public GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        // Clears what an aborted run may have left; a folder that does not exist is no error. It
        // is not created again here, so the clients have to create it themselves.
        fs::remove_all(folder);
    }
    void TearDown() override {
        // The clients are locals of the test body and so are already destroyed when the folder
        // goes.
        fs::remove_all(folder);
        GateFixture::TearDown();
    }

    // Flushes and retries come after 5 ms, so several tries fit into the short waits of the tests,
    // and the fallback file lands in the folder that TearDown removes.
    SecondaryAnalyticsHttpClient::Options FastOptions() {
        SecondaryAnalyticsHttpClient::Options options;
        options.fallbackFile = folder / "secondary.jsonl";
        options.flushInterval = std::chrono::milliseconds(5);
        options.retryDelay = std::chrono::milliseconds(5);
        return options;
    }

    fs::path folder = TestFolder("ballgame-analytics");
    // Jobs run only when a test calls RunAll, which lets it look at the state before the write. As
    // a fixture member it outlives the clients that refer to it.
    engine::ManualBackgroundExecutor executor;
};

TEST_F(AnalyticsClients, TheFirstBackEndWritesOneLinePerEventOffTheMainThread) {
    PrimaryAnalyticsFileClient primary(folder, executor, scheduler);
    primary.SetUserProperty("current_level_number", "3");
    primary.LogEvent("LevelStart",
                     {{"level_id", std::string("0123456789")}, {"level_number", int64_t{3}}, {"duration", 0.5}});
    // Changed after the first event but before the job runs: the first line must still say "3" and
    // only the second "4", so the properties are captured when the event is logged, not when it is
    // written.
    primary.SetUserProperty("current_level_number", "4");
    primary.SetUserProperty("account_id", "");
    primary.LogEvent("FTUE");
    EXPECT_FALSE(fs::exists(folder / "primary.jsonl")) << "nothing is written on the calling thread";
    EXPECT_EQ(executor.PendingCount(), 1u) << "one job takes the burst";
    executor.RunAll();

    const std::vector<Json> lines = ReadJsonLines(folder / "primary.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Keys(lines[0]),
              (std::vector<std::string>{"event", "parameters", "user_properties", "time", "app_instance_id"}));
    EXPECT_EQ(lines[0]["event"], "LevelStart");
    // Parameters keep their types, so 3 and 0.5 stand without quotes, while this client's user
    // properties are text ("3"). Comparing the dump also fixes the order of the keys.
    EXPECT_EQ(lines[0]["parameters"].dump(), R"({"level_id":"0123456789","level_number":3,"duration":0.5})");
    EXPECT_EQ(lines[0]["user_properties"].dump(), R"({"current_level_number":"3"})");
    EXPECT_FALSE(lines[1].contains("parameters")) << "logged by name alone";
    EXPECT_EQ(lines[1]["user_properties"].dump(), R"({"current_level_number":"4","account_id":""})");
    EXPECT_TRUE(lines[0]["time"].get<std::string>().ends_with("Z"));

    const std::string id = lines[0]["app_instance_id"];
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(lines[1]["app_instance_id"], id);
    // A second client on the same folder plays the next launch: it can only report the same id if
    // the id was stored and not generated anew.
    PrimaryAnalyticsFileClient nextLaunch(folder, executor, scheduler);
    engine::Task<AppInstanceIdResult> read = nextLaunch.GetAppInstanceIdAsync();
    // The request gets its background job and then one frame before it is checked; the assertion
    // on IsDone guards the reads of Result below.
    executor.RunAll();
    Frame(0.016);
    ASSERT_TRUE(read.IsDone());
    EXPECT_EQ(read.Result().outcome, AsyncOutcome::Completed);
    EXPECT_EQ(read.Result().id, id) << "one id per installation";
}

TEST_F(AnalyticsClients, AFirstBackEndThatCannotWriteLogsTheLostEvents) {
    // An ofstream creates no directories, so the parent has to exist before the blocking file can
    // be written.
    fs::create_directories(folder.parent_path());
    // The temporary stream is closed at the end of this statement. From then on a regular file
    // occupies the folder's path, so nothing can be created beneath it.
    std::ofstream(folder) << "a file where the folder should be";
    PrimaryAnalyticsFileClient primary(folder, executor, scheduler);
    primary.LogEvent("Bootstrap");
    executor.RunAll();
    ASSERT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error)[0].starts_with("PrimaryAnalytics: 1 events lost: "));
    fs::remove(folder);
}

TEST_F(AnalyticsClients, TheSecondBackEndPostsBatchesWithTheKeyInItsHeaderAndNowhereElse) {
    engine::test::LoopbackServer server;
    {
        // The inner scope destroys the client before the requests are examined. The wait below is
        // only for the first request, and the two events may be spread over more than one batch,
        // so the rest has to be delivered by the time the client is gone.
        SecondaryAnalyticsHttpClient secondary(FastOptions());
        secondary.SetServerEndpoint(server.Address());
        // Switched on so that the search of the log for the key also covers what the client logs
        // in this mode.
        secondary.SetLoggingEnabled(true);
        secondary.SetAutomaticSessionEvents(true);
        secondary.Initialize(SecretText(API_KEY));
        secondary.SetUserProperty("current_level_number", int32_t{3});
        secondary.SetUserProperty("skins_owned", std::vector<std::string>{"Red"});
        secondary.LogEvent(
            "LevelStart",
            {{"level_number", int32_t{3}}, {"league_name", std::string("Bronze")}, {"margin", 0.05f}, {"won", true}});
        ASSERT_TRUE(server.WaitForRequests(1));
    }
    std::vector<Json> events;
    for (const auto& request : server.Requests()) {
        EXPECT_EQ(request.path, "/batch");
        EXPECT_EQ(request.headers.find(SecondaryAnalyticsHttpClient::API_KEY_HEADER)->second, API_KEY);
        EXPECT_EQ(request.body.find(API_KEY), std::string::npos);
        const Json body = Json::parse(request.body);
        for (const Json& event : body["events"]) events.push_back(event);
    }
    // Events were gathered request by request, so this order holds whether they came in one batch
    // or two.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event_type"], "session_start") << "the client's own session event";
    EXPECT_EQ(events[1]["event_type"], "LevelStart");
    // The float 0.05f widened to double would print as 0.05000000074505806; the expected 0.05
    // means the client converts it by its shortest decimal form.
    EXPECT_EQ(events[1]["event_properties"].dump(),
              R"({"level_number":3,"league_name":"Bronze","margin":0.05,"won":true})");
    EXPECT_EQ(events[1]["user_properties"].dump(), R"({"current_level_number":3,"skins_owned":["Red"]})");
    for (const engine::LogLine& line : log.Lines()) EXPECT_EQ(line.message.find(API_KEY), std::string::npos);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             fmt::format("SecondaryAnalytics: events go to http://127.0.0.1:{}", server.Port())));
}

TEST_F(AnalyticsClients, AnUnreachableEndpointIsLoggedOnceAndKeepsTheEventsWaiting) {
    const std::string address = fmt::format("http://127.0.0.1:{}/batch", engine::test::ClosedLoopbackPort());
    SecondaryAnalyticsHttpClient secondary(FastOptions());
    secondary.SetServerEndpoint(address);
    secondary.Initialize(SecretText(API_KEY));
    for (int i = 0; i < 20; ++i) secondary.LogEvent("ButtonClick", {{"button_name", std::string("play")}});
    // Waits at least 500 times 10 ms, about five seconds, before giving up, but stops at the first
    // warning.
    for (int i = 0; i < 500 && log.Messages(engine::LogLevel::Warning).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Ten times the 5 ms retry delay, time enough for a second warning to appear if each failed
    // try logged one.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // further failed tries
    const std::vector<std::string> warnings = log.Messages(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u) << "a run of failures is logged once";
    EXPECT_TRUE(warnings[0].starts_with("SecondaryAnalytics: cannot send to http://127.0.0.1:")) << warnings[0];
    bool kept = false;  // back in the queue between two tries
    // Read repeatedly because a single look could fall into a try, when the batch is out of the
    // queue and the count is not 1.
    for (int i = 0; i < 500 && !kept; ++i) {
        kept = secondary.QueuedBatchCount() == 1;
        if (!kept) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(kept) << "kept to retry";
}

TEST_F(AnalyticsClients, AFullQueueDropsTheOldestBatchWithAWarning) {
    engine::test::LoopbackServer server;
    SecondaryAnalyticsHttpClient::Options options = FastOptions();
    options.maxQueuedBatches = 2;
    options.maxEventsPerBatch = 1;
    SecondaryAnalyticsHttpClient secondary(options);
    secondary.SetServerEndpoint(server.Address());
    // With one event per batch and room for two batches, "first" and "second" fill the queue and
    // "third" pushes "first" out. Nothing is sent before Initialize, so the count below does not
    // depend on timing.
    for (const char* name : {"first", "second", "third"}) secondary.LogEvent(name, {});
    EXPECT_EQ(secondary.QueuedBatchCount(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "SecondaryAnalytics: the send queue is full; dropped the oldest 1 events"));

    // Sending starts with this call, so it has to come after the checks of the queue.
    secondary.Initialize(SecretText());
    ASSERT_TRUE(server.WaitForRequests(2));
    std::vector<std::string> names;
    for (const auto& request : server.Requests()) {
        EXPECT_EQ(request.headers.count(SecondaryAnalyticsHttpClient::API_KEY_HEADER), 0u) << "no key, no header";
        names.push_back(Json::parse(request.body)["events"][0]["event_type"]);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"second", "third"}));
}

TEST_F(AnalyticsClients, BusyAnswersAreRetriedAndRefusalsDropped) {
    engine::test::LoopbackServer server;
    server.answer = [](size_t n, const httplib::Request&, httplib::Response& response) {
        // The request number n counts from 1: the first request gets 503, the second 200, the
        // third and any later one 302.
        const int statuses[] = {503, 200, 302};
        response.status = statuses[std::min<size_t>(n, 3) - 1];
    };
    SecondaryAnalyticsHttpClient secondary(FastOptions());
    secondary.SetServerEndpoint(server.Address());
    secondary.Initialize(SecretText(API_KEY));
    secondary.LogEvent("retried", {});
    // Waiting for the retry before logging the next event keeps "dropped" out of the first batch,
    // whose two bodies are compared below.
    ASSERT_TRUE(server.WaitForRequests(2));
    secondary.LogEvent("dropped", {});
    ASSERT_TRUE(server.WaitForRequests(3));
    const auto requests = server.Requests();
    EXPECT_EQ(requests[0].body, requests[1].body) << "the same batch again";
    // The server having seen the third request does not mean the client has handled its answer, so
    // the log is polled until it holds a second warning.
    for (int i = 0; i < 500 && log.Messages(engine::LogLevel::Warning).size() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             fmt::format("SecondaryAnalytics: http://127.0.0.1:{} answered 302 (redirects are not "
                                         "followed); dropped 1 events",
                                         server.Port())));
}

struct FallbackCase {
    // Becomes the suffix of the test's name, for which GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    const char* endpoint;
    const char* error;  // null: nothing logged
};

class SecondaryFallback : public AnalyticsClients, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(SecondaryFallback, EventsGoToTheLocalFileInstead) {
    {
        // Nothing waits for the write here: leaving the inner scope destroys the client, and the
        // event must be in the file by then.
        SecondaryAnalyticsHttpClient secondary(FastOptions());
        secondary.SetServerEndpoint(GetParam().endpoint);
        secondary.Initialize(SecretText(API_KEY));
        secondary.SetUserProperty("equipped_board", std::string_view("default"));
        secondary.LogEvent("ResourceChange", {{"change_amount", int32_t{-5}}});
    }
    const std::vector<Json> lines = ReadJsonLines(folder / "secondary.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event_type"], "ResourceChange");
    EXPECT_EQ(lines[0]["event_properties"]["change_amount"], -5);
    EXPECT_EQ(lines[0]["user_properties"]["equipped_board"], "default");
    // Searched as raw text and not as parsed JSON, so the key would be found in any field, name or
    // value.
    std::ifstream file(folder / "secondary.jsonl");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find(API_KEY), std::string::npos);
    const std::vector<std::string> errors = log.Messages(engine::LogLevel::Error);
    // Having no endpoint is an ordinary configuration and logs no error; a refused endpoint logs
    // exactly one, with the reason and the file that takes the events.
    if (!GetParam().error) {
        EXPECT_TRUE(errors.empty());
    } else {
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], fmt::format("SecondaryAnalytics: the endpoint is refused ({}); events go to {}",
                                         GetParam().error, (folder / "secondary.jsonl").string()));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SecondaryFallback,
                         ::testing::Values(FallbackCase{"NoEndpoint", "", nullptr},
                                           FallbackCase{"PlainHttpAway", "http://analytics.example.org/batch",
                                                        "plain http is only sent to a loopback address"},
                                           FallbackCase{"Credentials", "https://user:pw@analytics.example.org/",
                                                        "an address with credentials"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsClients, TheKeyComesFromTheEnvironmentBeforeTheSettingsStore) {
    settings.SetString(SecondaryAnalyticsSettings::ENDPOINT_SETTING, "http://127.0.0.1:9/batch");
    // The same name serves as the settings key and as the environment variable, so both sources
    // can hold a value at once.
    settings.SetString(SecondaryAnalyticsSettings::API_KEY_NAME, "from-settings");
    ::unsetenv(SecondaryAnalyticsSettings::API_KEY_NAME);
    EXPECT_EQ(SecondaryAnalyticsSettings::Read(settings).apiKey.Reveal(), "from-settings");
    ::setenv(SecondaryAnalyticsSettings::API_KEY_NAME, "from-environment", 1);
    // Read while the variable is set; the variable is then removed before the checks, because the
    // environment belongs to the whole process and later tests would see it.
    const SecondaryAnalyticsSettings read = SecondaryAnalyticsSettings::Read(settings);
    ::unsetenv(SecondaryAnalyticsSettings::API_KEY_NAME);
    EXPECT_EQ(read.apiKey.Reveal(), "from-environment");
    EXPECT_EQ(read.endpoint, "http://127.0.0.1:9/batch");
}

// The user properties through both real clients: the file, and a loopback server as the endpoint.
TEST_F(AnalyticsClients, UserPropertiesReachBothBackEndsWithTheNextEvent) {
    // Opens the gate at once, so the first back-end receives the properties without waiting.
    cloud.answerAtOnce = DependencyStatus::Available;
    engine::test::LoopbackServer server;
    PrimaryAnalyticsFileClient primary(folder, executor, scheduler);
    // Held by pointer so that the test can destroy it before reading the requests; the manager
    // still refers to it afterwards, so nothing may be sent through the manager after the reset.
    auto secondary = std::make_unique<SecondaryAnalyticsHttpClient>(FastOptions());
    secondary->SetServerEndpoint(server.Address());
    secondary->Initialize(SecretText(API_KEY));
    UserPropertiesManager properties;
    properties.Construct(properties, Gate(), primary, *secondary);
    properties.CurrentLevelNumber = 7;
    properties.AverageFps = 0.05f;
    properties.SkinsOwned = std::vector<std::string>{"Red", "Blue"};

    properties.SendUserProperties();
    primary.LogEvent("Bootstrap", {{"bootstrap_step_nb", int64_t{1}}});
    secondary->LogEvent("Bootstrap", {{"bootstrap_step_nb", int32_t{1}}});
    executor.RunAll();
    ASSERT_TRUE(server.WaitForRequests(1));
    secondary.reset();

    const std::vector<Json> lines = ReadJsonLines(folder / "primary.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    const Json& texts = lines[0]["user_properties"];
    // The first back-end gets every property as text, one without a value as an empty text like
    // account_id below; the second gets typed values and leaves such texts and lists out, hence
    // 17.
    EXPECT_EQ(texts.size(), 28u);
    EXPECT_EQ(texts["current_level_number"], "7");
    EXPECT_EQ(texts["average_fps"], "0.05");
    EXPECT_EQ(texts["skins_owned"], R"(["Red","Blue"])");
    EXPECT_EQ(texts["account_id"], "");

    const Json event = Json::parse(server.Requests()[0].body)["events"][0];
    const Json& typed = event["user_properties"];
    EXPECT_EQ(typed.size(), 17u) << "the texts and lists without a value are not sent";
    EXPECT_EQ(typed["current_level_number"], 7);
    EXPECT_EQ(typed["average_fps"].dump(), "0.05");
    EXPECT_EQ(typed["skins_owned"], Json::array({"Red", "Blue"}));
}

}  // namespace
}  // namespace game::test
