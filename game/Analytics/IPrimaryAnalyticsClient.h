#pragma once

#include "engine/tasks/Task.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

// A parameter of the first analytics back-end: integer, floating or text.
struct PrimaryAnalyticsParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;
};

enum class AsyncOutcome { Completed, Cancelled, Failed };

struct AppInstanceIdResult {
    AsyncOutcome outcome = AsyncOutcome::Completed;
    std::string id;     // when completed
    std::string error;  // when failed
};

// The first analytics back-end, the analytics service of the cloud services: reach it only after
// a successful readiness check (CloudServicesGate::DoAction). Calls return at once; the work
// happens off the main thread. Main thread only.
class IPrimaryAnalyticsClient {
public:
    virtual ~IPrimaryAnalyticsClient() = default;

    virtual void LogEvent(std::string_view name) = 0;
    // The parameters in the given order.
    virtual void LogEvent(std::string_view name, std::vector<PrimaryAnalyticsParameter> parameters) = 0;
    // User properties are texts; every later event carries the value set last.
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
    // The identifier of this installation for the back-end; resumes on the main thread.
    virtual engine::Task<AppInstanceIdResult> GetAppInstanceIdAsync() = 0;
};

}  // namespace game
