#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace game {

class SecretText;

// An event property of the second analytics back-end: 32-bit integer, float, text or boolean.
using SecondaryEventValue = std::variant<int32_t, float, std::string, bool>;
// In the order given, which is the order on the wire.
using SecondaryEventProperties = std::vector<std::pair<std::string, SecondaryEventValue>>;

// The second analytics back-end, reached through its HTTP endpoint with a client key. Calls
// return at once and never fail; sending happens elsewhere. Main thread only.
class ISecondaryAnalyticsClient {
public:
    virtual ~ISecondaryAnalyticsClient() = default;

    // Configuration, read by Initialize.
    virtual void SetServerEndpoint(std::string_view url) = 0;
    virtual void SetLoggingEnabled(bool enabled) = 0;
    virtual void SetAutomaticSessionEvents(bool enabled) = 0;
    // Starts sending with the client key; events logged before wait for it.
    virtual void Initialize(const SecretText& apiKey) = 0;

    virtual void LogEvent(std::string_view name, SecondaryEventProperties properties) = 0;

    // Typed user properties; every later event carries the value set last.
    virtual void SetUserProperty(std::string_view key, int32_t value) = 0;
    virtual void SetUserProperty(std::string_view key, float value) = 0;
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
    virtual void SetUserProperty(std::string_view key, bool value) = 0;
    virtual void SetUserProperty(std::string_view key, std::span<const std::string> values) = 0;
};

}  // namespace game
