#pragma once

#include "game/Analytics/ISecondaryAnalyticsClient.h"
#include "game/Analytics/UserPropertySnapshot.h"

#include "engine/net/HttpClient.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace game {

using SecondaryUserPropertyValue = std::variant<int32_t, float, std::string, bool, std::vector<std::string>>;

// The second analytics back-end's client. Events queue in batches that one background thread of
// its own sends as JSON (POST {"events": [...]}, each event with its properties in order, the
// user properties of its moment and its time in Unix milliseconds) to the endpoint, with the
// client key in the "X-Api-Key" header. The endpoint must be https (its certificate verified)
// or plain http to a loopback address; redirects are not followed. Without an endpoint, or with
// one refused, each event becomes one JSON line of the fallback file instead.
//
// The main thread only queues: a batch closes at maxEventsPerBatch events or when the thread
// takes it (every flushInterval); when more than maxQueuedBatches wait, the oldest is dropped
// with a warning. A batch that gets no answer, or a 408, 429 or 5xx answer, goes back to the
// front and is tried again after retryDelay; any other answer outside 2xx drops it with a
// warning. A run of failures is logged once. The key is never logged or written.
class SecondaryAnalyticsHttpClient final : public ISecondaryAnalyticsClient {
public:
    static constexpr const char* API_KEY_HEADER = "X-Api-Key";
    static constexpr const char* SESSION_START_EVENT = "session_start";

    struct Options {
        std::filesystem::path fallbackFile;  // the data folder's "analytics/secondary.jsonl"
        size_t maxQueuedBatches = 32;
        size_t maxEventsPerBatch = 50;
        std::chrono::milliseconds flushInterval{500};
        std::chrono::milliseconds retryDelay{5000};
        engine::HttpTimeouts timeouts;
    };

    explicit SecondaryAnalyticsHttpClient(Options options);
    // Sends what is queued while sends succeed, then stops the thread.
    ~SecondaryAnalyticsHttpClient() override;

    void SetServerEndpoint(std::string_view url) override;
    // On: a line for every batch sent (never the key).
    void SetLoggingEnabled(bool enabled) override;
    // On: the client itself logs "session_start" when first initialised.
    void SetAutomaticSessionEvents(bool enabled) override;
    // Again later: takes the new key and endpoint.
    void Initialize(const SecretText& apiKey) override;

    void LogEvent(std::string_view name, SecondaryEventProperties properties) override;

    void SetUserProperty(std::string_view key, int32_t value) override;
    void SetUserProperty(std::string_view key, float value) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;
    void SetUserProperty(std::string_view key, bool value) override;
    void SetUserProperty(std::string_view key, std::span<const std::string> values) override;

    // Batches waiting, the one being sent not counted.
    size_t QueuedBatchCount() const;

    struct Sender;

private:
    template <class T>
    void SetTyped(std::string_view key, const T& value);

    std::shared_ptr<Sender> _sender;
    std::thread _thread;  // started by the first Initialize
    std::string _endpoint;
    bool _loggingEnabled = false;
    bool _automaticSessionEvents = false;
    UserPropertySnapshot<SecondaryUserPropertyValue> _userProperties;
};

}  // namespace game
