#pragma once

#include "game/Analytics/IPrimaryAnalyticsClient.h"
#include "game/Analytics/ISecondaryAnalyticsClient.h"
#include "game/Analytics/SecondaryAnalyticsHttpClient.h"

#include <string>
#include <utility>
#include <vector>

namespace game::test {

// Records what reaches each back-end.
class FakePrimaryAnalyticsClient final : public IPrimaryAnalyticsClient {
public:
    void LogEvent(std::string_view name) override { events.emplace_back(name); }
    void LogEvent(std::string_view name, std::vector<PrimaryAnalyticsParameter>) override { events.emplace_back(name); }
    void SetUserProperty(std::string_view key, std::string_view value) override {
        properties.emplace_back(std::string(key), std::string(value));
    }
    engine::Task<AppInstanceIdResult> GetAppInstanceIdAsync() override { co_return AppInstanceIdResult{}; }

    std::vector<std::string> events;
    std::vector<std::pair<std::string, std::string>> properties;
};

class FakeSecondaryAnalyticsClient final : public ISecondaryAnalyticsClient {
public:
    void SetServerEndpoint(std::string_view) override {}
    void SetLoggingEnabled(bool) override {}
    void SetAutomaticSessionEvents(bool) override {}
    void Initialize(const SecretText&) override {}
    void LogEvent(std::string_view name, SecondaryEventProperties) override { events.emplace_back(name); }
    void SetUserProperty(std::string_view key, int32_t value) override { Record(key, value); }
    void SetUserProperty(std::string_view key, float value) override { Record(key, value); }
    void SetUserProperty(std::string_view key, std::string_view value) override { Record(key, std::string(value)); }
    void SetUserProperty(std::string_view key, bool value) override { Record(key, value); }
    void SetUserProperty(std::string_view key, std::span<const std::string> values) override {
        Record(key, std::vector<std::string>(values.begin(), values.end()));
    }

    std::vector<std::string> events;
    std::vector<std::pair<std::string, SecondaryUserPropertyValue>> properties;

private:
    void Record(std::string_view key, SecondaryUserPropertyValue value) {
        properties.emplace_back(std::string(key), std::move(value));
    }
};

}  // namespace game::test
