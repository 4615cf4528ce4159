/*
 * Collects analytics events into batches and delivers them from one sending thread, as JSON posts
 * to an endpoint or as lines in a fallback file. Logging packs an event with its time and user
 * properties and adds it to the newest batch under a mutex; the thread takes batches from the
 * front and releases the mutex while it sends. Endpoint, logging and session settings are plain
 * client fields that take effect through Initialize, which also starts the thread. Events logged
 * before that wait in the queue, within its limit. Destruction tells the thread to empty the queue
 * and waits for it.
 */
#include "game/Analytics/SecondaryAnalyticsHttpClient.h"

#include "game/Analytics/AnalyticsText.h"
#include "game/Analytics/SecretText.h"

#include "engine/platform/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace game {

namespace {

using PropertyValues = UserPropertySnapshot<SecondaryUserPropertyValue>::Snapshot;

struct EventRecord {
    std::string name;
    SecondaryEventProperties properties;
    std::shared_ptr<const PropertyValues> userProperties;
    int64_t unixMilliseconds = 0;
};

// Events that travel in one request. It is filled at the back of the queue up to
// maxEventsPerBatch, but may leave with fewer when the flush interval ends.
struct Batch {
    std::vector<EventRecord> events;
};

template <class Value>
nlohmann::ordered_json JsonValue(const Value& value) {
    return std::visit(
        [](const auto& typed) -> nlohmann::ordered_json {
            // Floats take their own path because plain widening to double would show the rounding:
            // 0.1f would be written as 0.10000000149011612.
            if constexpr (std::is_same_v<std::decay_t<decltype(typed)>, float>) {
                return FloatAsDecimalDouble(typed);
            } else {
                return typed;
            }
        },
        value);
}

nlohmann::ordered_json EventJson(const EventRecord& record) {
    nlohmann::ordered_json event;
    event["event_type"] = record.name;
    event["time"] = record.unixMilliseconds;
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    for (const auto& [key, value] : record.properties) properties[key] = JsonValue(value);
    event["event_properties"] = std::move(properties);
    nlohmann::ordered_json userProperties = nlohmann::ordered_json::object();
    for (const auto& [key, value] : record.userProperties->entries) userProperties[*key] = JsonValue(value);
    event["user_properties"] = std::move(userProperties);
    return event;
}

// Compact text on one line, as the fallback file needs. Invalid UTF-8 is replaced instead of
// throwing, since nothing in the sending thread catches an exception from here.
std::string Dump(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Sent and Dropped both finish a batch; only Retry makes Run keep it.
enum class Delivery { Sent, Dropped, Retry };

}  // namespace

// What the sending thread shares with the client.
struct SecondaryAnalyticsHttpClient::Sender {
    explicit Sender(Options given) : options(std::move(given)) {}

    const Options options;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<Batch> queue;         // guarded by mutex; never holds the batch being sent
    bool stopping = false;           // guarded by mutex
    std::optional<engine::Url> url;  // guarded by mutex; empty: the fallback file
    SecretText apiKey;               // guarded by mutex
    bool loggingEnabled = false;     // guarded by mutex
    bool failing = false;            // sending thread only: the last send got no answer

    // True when waiting longer has no use: on closing, when a second batch exists, or when the
    // only one is full. With a limit of 10, a single batch of 3 events gives false and waits for
    // the flush interval.
    bool HasWork() const {
        return stopping || queue.size() > 1 ||
               (!queue.empty() && queue.front().events.size() >= options.maxEventsPerBatch);
    }

    // The loop of the sending thread. It holds the mutex except while delivering, and ends when it
    // is stopping and either the queue is empty or a delivery asks for a retry.
    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            // The result is not used: after a timeout a partly filled batch is sent too, and an
            // empty queue just starts another wait.
            wake.wait_for(lock, options.flushInterval, [this] { return HasWork(); });
            if (queue.empty()) {
                if (stopping) return;
                continue;
            }
            Batch batch = std::move(queue.front());
            queue.pop_front();
            // Copied under the lock because Initialize may replace them during the send; a change
            // applies from the next batch.
            const std::optional<engine::Url> target = url;
            const SecretText key = apiKey;
            const bool logging = loggingEnabled;
            // Logging can go on during a slow send. The batch is already out of the queue, so
            // LogEvent cannot drop it when it trims.
            lock.unlock();
            const Delivery delivery = target ? Post(*target, key, batch, logging) : WriteFallback(batch);
            lock.lock();
            if (delivery != Delivery::Retry) continue;
            // On closing, one failed delivery ends the thread instead of trying each waiting
            // batch, so destruction is not held up by an endpoint that does not answer.
            if (stopping) {
                size_t lost = batch.events.size();
                for (const Batch& waiting : queue) lost += waiting.events.size();
                engine::Log::Warning(fmt::format("SecondaryAnalytics: {} events not sent before closing", lost));
                return;
            }
            // New events may have filled the queue during the send. With a limit of 5, a batch
            // returns to the front if 4 are waiting and is dropped as the oldest if 5 are.
            if (queue.size() < options.maxQueuedBatches) {
                queue.push_front(std::move(batch));
            } else {
                engine::Log::Warning(fmt::format(
                    "SecondaryAnalytics: the send queue is full; dropped the oldest {} events", batch.events.size()));
            }
            // Waits on stopping rather than HasWork, which the returned batch could make true at
            // once, turning the retry into a busy loop.
            wake.wait_for(lock, options.retryDelay, [this] { return stopping; });
        }
    }

    Delivery Post(const engine::Url& target, const SecretText& key, const Batch& batch, bool logging) {
        nlohmann::ordered_json body;
        body["events"] = nlohmann::ordered_json::array();
        for (const EventRecord& record : batch.events) body["events"].push_back(EventJson(record));
        engine::HttpRequest request;
        request.body = Dump(body);
        if (!key.IsEmpty()) request.headers.emplace_back(API_KEY_HEADER, key.Reveal());
        const engine::HttpResponse response = engine::HttpPost(target, request, options.timeouts);

        const int status = response.status;
        if (response.IsSuccess()) {
            if (failing) engine::Log::Info(fmt::format("SecondaryAnalytics: {} answers again", target.Origin()));
            failing = false;
            if (logging)
                engine::Log::Info(
                    fmt::format("SecondaryAnalytics: sent {} events to {}", batch.events.size(), target.Origin()));
            return Delivery::Sent;
        }
        // These results may pass with time, so the batch is kept: status 0, where the reason is in
        // response.error, 408, 429 and server errors such as 503. Others, such as 302 or 404, fall
        // through and drop it.
        if (status == 0 || status == 408 || status == 429 || status >= 500) {
            // Only the first failure in a row is logged; the flag is cleared by a success or by an
            // answer that drops the batch.
            if (!failing) {
                const std::string reason = status == 0 ? response.error : fmt::format("answer {}", status);
                engine::Log::Warning(fmt::format("SecondaryAnalytics: cannot send to {} ({}); the events wait",
                                                 target.Origin(), reason));
            }
            failing = true;
            return Delivery::Retry;
        }
        failing = false;
        engine::Log::Warning(fmt::format("SecondaryAnalytics: {} answered {}{}; dropped {} events", target.Origin(),
                                         status, status >= 300 && status < 400 ? " (redirects are not followed)" : "",
                                         batch.events.size()));
        return Delivery::Dropped;
    }

    // Writes one event per line, without the "events" wrapper of a request. A failed write drops
    // the batch rather than retrying.
    Delivery WriteFallback(const Batch& batch) const {
        std::vector<std::string> lines;
        lines.reserve(batch.events.size());
        for (const EventRecord& record : batch.events) lines.push_back(Dump(EventJson(record)));
        std::string error;
        if (AppendLines(options.fallbackFile, lines, &error)) return Delivery::Sent;
        engine::Log::Error(fmt::format("SecondaryAnalytics: cannot write {}: {}; dropped {} events",
                                       options.fallbackFile.string(), error, batch.events.size()));
        return Delivery::Dropped;
    }
};

SecondaryAnalyticsHttpClient::SecondaryAnalyticsHttpClient(Options options)
    : _sender(std::make_shared<Sender>(std::move(options))) {}

SecondaryAnalyticsHttpClient::~SecondaryAnalyticsHttpClient() {
    {
        // Set under the mutex so that the change cannot fall between the thread's check and its
        // sleep; the wake-up would then be missed and the join would last until the wait timed
        // out.
        std::lock_guard lock(_sender->mutex);
        _sender->stopping = true;
    }
    _sender->wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void SecondaryAnalyticsHttpClient::SetServerEndpoint(std::string_view url) { _endpoint = std::string(url); }

void SecondaryAnalyticsHttpClient::SetLoggingEnabled(bool enabled) { _loggingEnabled = enabled; }

void SecondaryAnalyticsHttpClient::SetAutomaticSessionEvents(bool enabled) { _automaticSessionEvents = enabled; }

// May be called again to change the endpoint, key or logging. The setters above must come before
// it, and the session setting before the first call, since later calls return before using it.
void SecondaryAnalyticsHttpClient::Initialize(const SecretText& apiKey) {
    std::optional<engine::Url> url;
    if (!_endpoint.empty()) {
        std::string error;
        url = engine::ParseUrl(_endpoint, &error);
        if (url) {
            // A URL that parses can still be refused. Both cases leave their reason in error, and
            // any text there sends the events to the fallback file.
            if (auto refusal = engine::EndpointRefusal(*url)) error = *refusal;
        }
        if (!error.empty()) {
            // The address itself is not logged: it may carry more than a host.
            engine::Log::Error(fmt::format("SecondaryAnalytics: the endpoint is refused ({}); events go to {}", error,
                                           _sender->options.fallbackFile.string()));
            url.reset();
        }
    }
    if (_loggingEnabled)
        engine::Log::Info(fmt::format("SecondaryAnalytics: events go to {}",
                                      url ? url->Origin() : _sender->options.fallbackFile.string()));
    {
        std::lock_guard lock(_sender->mutex);
        _sender->url = url;
        _sender->apiKey = apiKey;
        _sender->loggingEnabled = _loggingEnabled;
    }
    if (_thread.joinable()) return;
    // The thread shares ownership of the sender and never touches the client itself.
    _thread = std::thread([sender = _sender] { sender->Run(); });
    if (_automaticSessionEvents) LogEvent(SESSION_START_EVENT, {});
}

void SecondaryAnalyticsHttpClient::LogEvent(std::string_view name, SecondaryEventProperties properties) {
    EventRecord record{std::string(name), std::move(properties), _userProperties.Share(), UnixMillisecondsNow()};
    Sender& sender = *_sender;
    size_t dropped = 0;
    bool batchFull = false;
    {
        std::lock_guard lock(sender.mutex);
        // The last batch may be one that came back unsent with room left; new events then join it.
        if (sender.queue.empty() || sender.queue.back().events.size() >= sender.options.maxEventsPerBatch)
            sender.queue.emplace_back();
        std::vector<EventRecord>& events = sender.queue.back().events;
        events.push_back(std::move(record));
        batchFull = events.size() >= sender.options.maxEventsPerBatch;
        // Whole batches are dropped from the front, so the newest events survive. With 10 events
        // per batch and 2 batches allowed, the 21st event opens a third batch and the oldest 10
        // go.
        while (sender.queue.size() > sender.options.maxQueuedBatches) {
            dropped += sender.queue.front().events.size();
            sender.queue.pop_front();
        }
    }
    if (dropped > 0)
        engine::Log::Warning(
            fmt::format("SecondaryAnalytics: the send queue is full; dropped the oldest {} events", dropped));
    // The thread looks at the queue every flush interval anyway: waking it per event would cost
    // the main thread a system call each time.
    if (batchFull) sender.wake.notify_one();
}

// Serves the types stored as they are. The stored type must match as well as the value, so an
// int32_t 1 does not equal a stored true.
template <class T>
void SecondaryAnalyticsHttpClient::SetTyped(std::string_view key, const T& value) {
    _userProperties.Set(
        key, value,
        [](const SecondaryUserPropertyValue& stored, const T& given) {
            const T* same = std::get_if<T>(&stored);
            return same && *same == given;
        },
        [](const T& given) { return SecondaryUserPropertyValue(given); });
}

void SecondaryAnalyticsHttpClient::SetUserProperty(std::string_view key, int32_t value) { SetTyped(key, value); }
void SecondaryAnalyticsHttpClient::SetUserProperty(std::string_view key, float value) { SetTyped(key, value); }
void SecondaryAnalyticsHttpClient::SetUserProperty(std::string_view key, bool value) { SetTyped(key, value); }

// Compares through the view, so a string is built only when the second callback is called.
void SecondaryAnalyticsHttpClient::SetUserProperty(std::string_view key, std::string_view value) {
    _userProperties.Set(
        key, value,
        [](const SecondaryUserPropertyValue& stored, std::string_view given) {
            const std::string* same = std::get_if<std::string>(&stored);
            return same && *same == given;
        },
        [](std::string_view given) { return SecondaryUserPropertyValue(std::string(given)); });
}

void SecondaryAnalyticsHttpClient::SetUserProperty(std::string_view key, std::span<const std::string> values) {
    _userProperties.Set(
        key, values,
        [](const SecondaryUserPropertyValue& stored, std::span<const std::string> given) {
            const auto* same = std::get_if<std::vector<std::string>>(&stored);
            // The four-iterator form also compares lengths, and order counts: {"a","b"} differs
            // from {"b","a"}.
            return same && std::equal(same->begin(), same->end(), given.begin(), given.end());
        },
        [](std::span<const std::string> given) {
            return SecondaryUserPropertyValue(std::vector<std::string>(given.begin(), given.end()));
        });
}

// Leaves out the batch being sent, so zero does not mean that everything has been delivered.
size_t SecondaryAnalyticsHttpClient::QueuedBatchCount() const {
    std::lock_guard lock(_sender->mutex);
    return _sender->queue.size();
}

}  // namespace game
