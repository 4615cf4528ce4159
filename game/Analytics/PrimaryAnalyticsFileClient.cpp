/*
 * Appends analytics events to a local file as JSON lines from background jobs. A logged event is
 * packed with its time and the current user properties and put in a list under a mutex; a job is
 * posted unless one is already due. The job takes the whole list, turns each record into a line
 * and appends them together. Client and jobs share ownership of the writer state; its installation
 * id and cached property text have no lock, so the jobs must not overlap.
 */
#include "game/Analytics/PrimaryAnalyticsFileClient.h"

#include "game/Analytics/AnalyticsText.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/tasks/IBackgroundExecutor.h"
#include "engine/tasks/RunInBackground.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <mutex>
#include <random>
#include <stdexcept>
#include <system_error>

namespace game {

namespace fs = std::filesystem;

namespace {

using PropertyTexts = UserPropertySnapshot<std::string>::Snapshot;

struct EventRecord {
    std::string name;
    std::vector<PrimaryAnalyticsParameter> parameters;
    bool hasParameters = false;  // false: logged by name alone
    std::shared_ptr<const PropertyTexts> userProperties;
    int64_t unixMilliseconds = 0;
};

// Joins four 32-bit draws into 32 hex digits. The zero padding keeps the length fixed: a draw of
// 0x1f gives "0000001f".
std::string NewAppInstanceId() {
    std::random_device entropy;
    std::string id;
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", entropy());
    return id;
}

// Indent -1 and the escaping of line breaks inside strings keep one record on one line. Invalid
// UTF-8 is replaced; throwing instead would lose the whole batch in Drain.
std::string Dump(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The user properties as they stand in a line: one text per snapshot, kept while events share it.
class PropertiesText {
public:
    const std::string& Of(const std::shared_ptr<const PropertyTexts>& snapshot) {
        // Comparing pointers is enough: the held shared_ptr keeps the old snapshot alive, so a new
        // one cannot have its address.
        if (snapshot == _snapshot) return _text;
        nlohmann::ordered_json properties = nlohmann::ordered_json::object();
        for (const auto& [key, value] : snapshot->entries) properties[*key] = value;
        _text = Dump(properties);
        _snapshot = snapshot;
        return _text;
    }

private:
    std::shared_ptr<const PropertyTexts> _snapshot;
    std::string _text;
};

// The compact dump of {"event", "parameters" (when given), "user_properties", "time",
// "app_instance_id"}, put together from its parts.
std::string EventLine(const EventRecord& record, const std::string& appInstanceId, PropertiesText& properties) {
    std::string line = R"({"event":)";
    line += Dump(record.name);
    // An event logged with an empty list still gets "parameters":{}, while one logged by name
    // alone has no such key.
    if (record.hasParameters) {
        nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
        for (const auto& parameter : record.parameters)
            std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
        line += R"(,"parameters":)";
        line += Dump(parameters);
    }
    line += R"(,"user_properties":)";
    line += properties.Of(record.userProperties);
    line += R"(,"time":)";
    line += Dump(UtcIsoText(record.unixMilliseconds));
    line += R"(,"app_instance_id":)";
    line += Dump(appInstanceId);
    line += '}';
    return line;
}

}  // namespace

// What the background jobs share with the client; they hold it, so they may outlive the client.
struct PrimaryAnalyticsFileClient::Writer {
    fs::path folder;
    std::mutex mutex;
    std::vector<EventRecord> pending;  // guarded by mutex
    bool drainPosted = false;          // guarded by mutex: a job will take pending
    std::string appInstanceId;         // background only: empty until read or made
    PropertiesText propertiesText;     // background only

    fs::path EventsFile() const { return folder / "primary.jsonl"; }
    fs::path IdFile() const { return folder / "app_instance_id"; }

    // Background only. Throws when the id can neither be read nor kept.
    const std::string& AppInstanceId() {
        if (!appInstanceId.empty()) return appInstanceId;
        std::string error;
        if (auto stored = engine::ReadWholeFile(IdFile(), &error); stored && !stored->empty()) {
            appInstanceId = *stored;
            return appInstanceId;
        }
        // A failure here is ignored because the write below then fails too and gives the reason.
        std::error_code ignored;
        fs::create_directories(folder, ignored);
        std::string id = NewAppInstanceId();
        if (!engine::WriteFileAtomically(IdFile(), id, &error))
            throw std::runtime_error(fmt::format("cannot keep the app instance id: {}", error));
        // Set only after the write succeeded: a failed attempt leaves it empty, so the next call
        // tries again and no unsaved id reaches an event line.
        appInstanceId = std::move(id);
        return appInstanceId;
    }

    // Background only.
    void Drain() {
        std::vector<EventRecord> records;
        {
            // The list is taken and the flag cleared under one lock, so an event arriving later
            // sees false and posts a new job. If the flag were cleared after the write, such an
            // event could stay in the list with no job due.
            std::lock_guard lock(mutex);
            records.swap(pending);
            drainPosted = false;
        }
        try {
            const std::string& id = AppInstanceId();
            std::vector<std::string> lines;
            lines.reserve(records.size());
            for (const EventRecord& record : records) lines.push_back(EventLine(record, id, propertiesText));
            std::string error;
            if (!AppendLines(EventsFile(), lines, &error))
                throw std::runtime_error(fmt::format("cannot write {}: {}", EventsFile().string(), error));
        } catch (const std::exception& error) {
            // The records have left the list and are not put back, so a failure costs this batch
            // but not later ones.
            engine::Log::Error(fmt::format("PrimaryAnalytics: {} events lost: {}", records.size(), error.what()));
        }
    }
};

PrimaryAnalyticsFileClient::PrimaryAnalyticsFileClient(fs::path folder, engine::IBackgroundExecutor& executor,
                                                       engine::Scheduler& scheduler)
    : _writer(std::make_shared<Writer>()), _executor(&executor), _scheduler(&scheduler) {
    _writer->folder = std::move(folder);
}

PrimaryAnalyticsFileClient::~PrimaryAnalyticsFileClient() = default;

void PrimaryAnalyticsFileClient::LogEvent(std::string_view name) { Enqueue(name, {}, false); }

void PrimaryAnalyticsFileClient::LogEvent(std::string_view name, std::vector<PrimaryAnalyticsParameter> parameters) {
    Enqueue(name, std::move(parameters), true);
}

void PrimaryAnalyticsFileClient::Enqueue(std::string_view name, std::vector<PrimaryAnalyticsParameter> parameters,
                                         bool hasParameters) {
    EventRecord record{std::string(name), std::move(parameters), hasParameters, _userProperties.Share(),
                       UnixMillisecondsNow()};
    bool post = false;
    {
        std::lock_guard lock(_writer->mutex);
        _writer->pending.push_back(std::move(record));
        // exchange returns the old flag: the first event gets false and posts, the following ones
        // get true and rely on that job. The post itself comes after the lock is released, as
        // Drain takes the same mutex.
        post = !std::exchange(_writer->drainPosted, true);
    }
    // One job takes every line queued until it runs: a burst of events wakes the worker once.
    if (post) _executor->Post([writer = _writer] { writer->Drain(); });
}

void PrimaryAnalyticsFileClient::SetUserProperty(std::string_view key, std::string_view value) {
    _userProperties.Set(
        key, value, [](const std::string& stored, std::string_view given) { return stored == given; },
        [](std::string_view given) { return std::string(given); });
}

// Runs in the background because AppInstanceId may touch the disk and its cached id belongs to the
// jobs. The job holds the writer, and nothing after the suspension uses the client. An exception
// from the job becomes a Failed result with its text.
engine::Task<AppInstanceIdResult> PrimaryAnalyticsFileClient::GetAppInstanceIdAsync() {
    AppInstanceIdResult result;
    try {
        // A named job: GCC 12 mishandles a temporary lambda that lives across the suspension.
        std::function<std::string()> job = [writer = _writer] { return writer->AppInstanceId(); };
        result.id = co_await engine::RunInBackground(*_executor, *_scheduler, std::move(job));
    } catch (const std::exception& error) {
        result.outcome = AsyncOutcome::Failed;
        result.error = error.what();
    }
    co_return result;
}

}  // namespace game
