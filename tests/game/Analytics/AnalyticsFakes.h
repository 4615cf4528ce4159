/*
 * In-memory doubles of the two analytics back-ends that append what they are called with to public
 * vectors, which tests read directly. Views and spans are copied into owned strings and vectors,
 * so a record outlives the caller's arguments. Nothing is cleared here: a test interested in one
 * step clears a vector, compares sizes or looks at the last entry. Events, properties and
 * configuration calls go to separate lists, so the order between an event and a property is not
 * recorded.
 */
#pragma once

#include "game/Analytics/IPrimaryAnalyticsClient.h"
#include "game/Analytics/ISecondaryAnalyticsClient.h"
#include "game/Analytics/SecondaryAnalyticsHttpClient.h"
#include "game/Analytics/SecretText.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace game::test {

// Records what reaches each back-end.
class FakePrimaryAnalyticsClient final : public IPrimaryAnalyticsClient {
public:
    struct Logged {
        std::string name;
        // Tells which overload was called; empty parameters alone could not, since the other
        // overload may also be given an empty vector.
        bool byNameAlone = false;
        std::vector<PrimaryAnalyticsParameter> parameters;
    };

    void LogEvent(std::string_view name) override {
        events.emplace_back(name);
        logged.push_back({std::string(name), true, {}});
    }
    void LogEvent(std::string_view name, std::vector<PrimaryAnalyticsParameter> parameters) override {
        events.emplace_back(name);
        logged.push_back({std::string(name), false, std::move(parameters)});
    }
    void SetUserProperty(std::string_view key, std::string_view value) override {
        properties.emplace_back(std::string(key), std::string(value));
    }
    engine::Task<AppInstanceIdResult> GetAppInstanceIdAsync() override { co_return appInstanceId; }

    // Filled in step with logged, so the same index in both means the same call.
    std::vector<std::string> events;
    std::vector<Logged> logged;
    std::vector<std::pair<std::string, std::string>> properties;
    // Read when the coroutine runs, so a test sets it before Launch.
    AppInstanceIdResult appInstanceId;  // what the id request answers
};

class FakeSecondaryAnalyticsClient final : public ISecondaryAnalyticsClient {
public:
    void SetServerEndpoint(std::string_view url) override { calls.push_back("endpoint " + std::string(url)); }
    void SetLoggingEnabled(bool enabled) override { calls.push_back(enabled ? "logging on" : "logging off"); }
    void SetAutomaticSessionEvents(bool enabled) override {
        calls.push_back(enabled ? "session events on" : "session events off");
    }
    // Without key text the entry is "initialize " with its trailing space, and a test counts
    // exactly that form.
    void Initialize(const SecretText& apiKey) override { calls.push_back("initialize " + apiKey.Reveal()); }
    void LogEvent(std::string_view name, SecondaryEventProperties properties) override {
        events.emplace_back(name);
        logged.emplace_back(std::string(name), std::move(properties));
    }
    void SetUserProperty(std::string_view key, int32_t value) override { Record(key, value); }
    void SetUserProperty(std::string_view key, float value) override { Record(key, value); }
    void SetUserProperty(std::string_view key, std::string_view value) override { Record(key, std::string(value)); }
    void SetUserProperty(std::string_view key, bool value) override { Record(key, value); }
    void SetUserProperty(std::string_view key, std::span<const std::string> values) override {
        Record(key, std::vector<std::string>(values.begin(), values.end()));
    }

    std::vector<std::string> events;
    std::vector<std::pair<std::string, SecondaryEventProperties>> logged;
    std::vector<std::pair<std::string, SecondaryUserPropertyValue>> properties;
    std::vector<std::string> calls;   // the configuration calls, in order
    bool failUserProperties = false;  // every user-property setting throws

private:
    // All five typed overloads end here, so one flag makes each of them fail. The throw comes
    // before the append, so a failed call leaves no record.
    void Record(std::string_view key, SecondaryUserPropertyValue value) {
        if (failUserProperties) throw std::runtime_error("the client is gone");
        properties.emplace_back(std::string(key), std::move(value));
    }
};

}  // namespace game::test
