// The program plays 30 levels by itself; the first analytics back-end's file then holds only
// catalogue events with the catalogue's keys in order and kinds, and the second back-end's
// server receives the same events.
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/platform/TempDirectory.h"

#include "engine/platform/Settings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// What a parameter's JSON value may be; HasKind decides what each one accepts.
enum class Kind { Int, Float, Text, Bool };

// One expected parameter. Its position in the event's list is its position on the wire; an
// optional key may be absent but not moved.
struct Key {
    std::string name;
    Kind kind;
    bool required = true;  // false: left out when empty (the session end) or without a value
};

// The thirteen events with their parameters in wire order.
const std::map<std::string, std::vector<Key>>& Catalogue() {
    // Shared by LevelStart and LevelEnd. Being static, it can be used in the lambda below without
    // a capture.
    static const std::vector<Key> level = {{"level_id", Kind::Text},
                                           {"level_number", Kind::Int},
                                           {"world_level", Kind::Int},
                                           {"league_number", Kind::Int},
                                           {"league_name", Kind::Text},
                                           {"equipped_skin", Kind::Text, false},
                                           {"equipped_ball", Kind::Text, false},
                                           {"equipped_board", Kind::Text}};
    static const std::map<std::string, std::vector<Key>> catalogue = [] {
        // Works on a copy, so LevelStart keeps its 8 keys while LevelEnd gets 8 + 3 = 11.
        std::vector<Key> levelEnd = level;
        levelEnd.insert(levelEnd.end(), {{"result", Kind::Text}, {"score", Kind::Int}, {"rank", Kind::Int}});
        const Key context{"context", Kind::Text, false};
        const Key reward{"reward", Kind::Text, false};
        const Key provider{"provider", Kind::Text, false};
        const Key adType{"ad_type", Kind::Text};
        const Key revenue{"revenue", Kind::Float, false};
        const Key unit{"ad_unit_id", Kind::Text, false};
        // The ad events share keys but not their order: AdComplete has the ad type before the
        // provider, while AdShow, AdClick and AdFail have it after. Each list is therefore spelled
        // out.
        return std::map<std::string, std::vector<Key>>{
            {"Bootstrap",
             {{"bootstrap_step_nb", Kind::Int}, {"bootstrap_step_name", Kind::Text}, {"duration", Kind::Float}}},
            {"FTUE",
             {{"tutorial_nb", Kind::Int},
              {"tutorial_name", Kind::Text},
              {"tutorial_step_nb", Kind::Int},
              {"tutorial_step_name", Kind::Text},
              {"level_number", Kind::Int}}},
            {"SessionStart", {{"first_daily_session", Kind::Bool}, {"session_id", Kind::Text}}},
            {"SessionEnd",
             {{"first_daily_session", Kind::Bool},
              {"session_id", Kind::Text},
              {"session_duration", Kind::Int},
              {"session_end_reason", Kind::Text, false},
              {"game_context", Kind::Text, false}}},
            {"LevelStart", level},
            {"LevelEnd", levelEnd},
            {"ButtonClick", {{"button_name", Kind::Text}}},
            {"NameChange", {{"name", Kind::Text}}},
            {"ResourceChange",
             {{"resource_name", Kind::Text},
              {"change_amount", Kind::Int},
              {"balance", Kind::Int},
              {"context", Kind::Text}}},
            {"AdShow", {context, reward, provider, adType, unit}},
            {"AdClick", {context, reward, provider, adType, revenue, unit}},
            {"AdComplete", {context, reward, adType, provider, revenue, unit}},
            {"AdFail", {context, reward, provider, adType, {"reason", Kind::Text, false}}},
        };
    }();
    return catalogue;
}

// The first back-end writes booleans as the integers 0 and 1.
bool HasKind(const json& value, Kind kind) {
    switch (kind) {
        case Kind::Int:
            return value.is_number_integer();
        case Kind::Float:
            // Accepts whole numbers as well, so a duration written as 3 passes just like 3.5.
            return value.is_number();
        case Kind::Text:
            return value.is_string();
        case Kind::Bool:
            // A JSON true does not compare equal to 1, so a real boolean is refused here.
            return value == 0 || value == 1;
    }
    return false;
}

// Empty when the line is one catalogue event with exactly its keys, in order and of its kinds;
// otherwise what is wrong.
std::string CheckLine(const json& line) {
    // A line without an event name yields the empty string, which is not in the catalogue, and is
    // reported like an unknown event.
    const auto found = Catalogue().find(line.value("event", std::string()));
    if (found == Catalogue().end()) return "not a catalogue event";
    const json parameters = line.value("parameters", json::object());
    // Index of the next expected key; it only moves forward, which is what enforces the order. The
    // ordered JSON type matters here, as the default one would sort the keys by name.
    size_t next = 0;
    for (const auto& [key, value] : parameters.items()) {
        const std::vector<Key>& keys = found->second;
        // Passes over optional keys until the names match. For a SessionEnd whose fourth key is
        // game_context, next moves from 3 past session_end_reason to 4 and matches. A required key
        // in the way ends the check instead.
        while (next < keys.size() && keys[next].name != key) {
            if (keys[next].required) return "missing " + keys[next].name;
            ++next;
        }
        // No expected key is left to match: this one is unknown, or it is an optional key that
        // came after its place.
        if (next == keys.size()) return "unexpected or misplaced " + key;
        if (!HasKind(value, keys[next].kind)) return key + " has another kind";
        ++next;
    }
    // Keys after the last one present are never reached by the loop above, so a required key
    // missing at the end is found only here.
    for (; next < found->second.size(); ++next)
        if (found->second[next].required) return "missing " + found->second[next].name;
    return {};
}

// Reads one JSON value per line. A file that cannot be opened gives no lines, which the caller has
// to test for; a malformed line throws and so fails the test.
std::vector<json> ReadLines(const fs::path& file) {
    std::vector<json> lines;
    std::ifstream in(file);
    for (std::string text; std::getline(in, text);) lines.push_back(json::parse(text));
    return lines;
}

// A value as both back-ends must agree on it: the first writes booleans as 0 and 1, and
// floats are compared by kind only.
std::string ValueText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
    // Integers are compared by value. The test goes by how the number is written, so 2 on one side
    // and 2.0 on the other would give different texts.
    if (value.is_number_integer()) return value.dump();
    return "<number>";
}

// Flattens an event into one comparable string, such as "ButtonClick button_name=play". Keys stay
// in their written order, so a different order makes a different string.
std::string Summary(const std::string& name, const json& parameters) {
    std::string summary = name;
    for (const auto& [key, value] : parameters.items()) summary += " " + key + "=" + ValueText(value);
    return summary;
}

// The checker itself: each planted fault is found.
TEST(AnalyticsStream, TheCheckerFindsMisplacedMissingAndMistypedKeys) {
    // Pairs of a line and the expected answer, where an empty answer means accepted. The second
    // line leaves out both optional SessionEnd keys. The swapped SessionStart is reported as a
    // missing first key, because the check stops at the first required key that does not match.
    const std::pair<const char*, const char*> lines[] = {
        {R"({"event":"ButtonClick","parameters":{"button_name":"play"}})", ""},
        {R"({"event":"SessionEnd","parameters":{"first_daily_session":0,"session_id":"1","session_duration":3}})", ""},
        {R"({"event":"GameStart"})", "not a catalogue event"},
        {R"({"event":"SessionStart","parameters":{"session_id":"1","first_daily_session":1}})",
         "missing first_daily_session"},
        {R"({"event":"SessionStart","parameters":{"first_daily_session":1}})", "missing session_id"},
        {R"({"event":"NameChange","parameters":{"name":3}})", "name has another kind"},
        {R"({"event":"NameChange","parameters":{"name":"Ada","extra":1}})", "unexpected or misplaced extra"},
    };
    for (const auto& [text, problem] : lines) EXPECT_EQ(CheckLine(json::parse(text)), problem) << text;
}

TEST(AnalyticsStream, ThirtyLevelsWriteOnlyCatalogueEventsAndTheServerReceivesTheSame) {
    engine::test::LoopbackServer server;
    engine::testing::TempDirectory data;
    {
        // The endpoint has to be in the settings file before the program starts, since the program
        // is a separate process that shares only the data directory with this test.
        engine::Settings settings(data / "settings.json");
        settings.SetString("AnalyticsEndpoint", server.Address("/batch"));
        ASSERT_TRUE(settings.Save());
    }
    // The seed is fixed so that each run asks for the same play, and the path is quoted for the
    // shell.
    const std::string command = std::string(BALLGAME_PROGRAM) +
                                " --headless --autoplay --levels 30 --seed 5 --data-dir '" + data.Path().string() +
                                "' > /dev/null 2>&1";
    // Blocks until the program has exited, so the file and the server's requests are read only
    // after the run.
    ASSERT_EQ(std::system(command.c_str()), 0);

    const std::vector<json> lines = ReadLines(data / "analytics" / "primary.jsonl");
    // Stops the test here when nothing was written, as lines.back() below needs at least one line.
    ASSERT_FALSE(lines.empty());
    std::map<std::string, int> counts;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Does not stop at the first bad line, so one run reports them all, numbered from 1 as in
        // an editor.
        EXPECT_EQ(CheckLine(lines[i]), "") << "line " << i + 1 << ": " << lines[i].dump();
        ++counts[lines[i].value("event", std::string())];
    }
    // Looking up an absent event adds it with a count of 0, so an event that was never written
    // fails the comparison.
    EXPECT_EQ(counts["LevelStart"], 30);
    EXPECT_EQ(counts["LevelEnd"], 30);
    EXPECT_EQ(counts["SessionStart"], 1);
    EXPECT_EQ(counts["SessionEnd"], 1) << "the exit passes through a pause";
    // The session starts during start-up, beside the bootstrap steps, and ends last.
    const auto start = std::find_if(lines.begin(), lines.end(), [](const json& line) {
        return line.value("event", std::string()) == "SessionStart";
    });
    // Has to stop the test on failure, since start is dereferenced below.
    ASSERT_NE(start, lines.end());
    // The index counts from 0, so the session start must be among the first ten lines.
    EXPECT_LT(start - lines.begin(), 10);
    EXPECT_EQ(lines.back()["event"], "SessionEnd");
    // The same id at both ends shows that the closing event belongs to the session that was
    // opened.
    EXPECT_EQ(lines.back()["parameters"]["session_id"], (*start)["parameters"]["session_id"]);

    // The server's events, without the client's own session event, in the same order.
    std::vector<std::string> received;
    for (const auto& request : server.Requests()) {
        // Each request body carries a batch of events; they are joined into one list in the order
        // the server holds the requests.
        const json batch = json::parse(request.body);
        for (const json& event : batch["events"]) {
            // This name differs from the catalogue's "SessionStart", which stays in the
            // comparison.
            if (event["event_type"] == "session_start") continue;
            received.push_back(Summary(event["event_type"], event["event_properties"]));
        }
    }
    std::vector<std::string> written;
    for (const json& line : lines) written.push_back(Summary(line["event"], line.value("parameters", json::object())));
    // Compares length, order, names and parameters at once, so an event that is lost, sent twice
    // or out of order fails.
    EXPECT_EQ(received, written);
    EXPECT_FALSE(fs::exists(data / "analytics" / "secondary.jsonl")) << "with an endpoint nothing falls back";
}

}  // namespace
