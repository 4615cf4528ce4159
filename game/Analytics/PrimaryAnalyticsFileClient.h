#pragma once

#include "game/Analytics/IPrimaryAnalyticsClient.h"
#include "game/Analytics/UserPropertySnapshot.h"

#include <filesystem>
#include <memory>

namespace engine {
class IBackgroundExecutor;
class Scheduler;
}  // namespace engine

namespace game {

// The first analytics back-end kept on this machine: each event becomes one JSON line of
// "primary.jsonl" in the given folder (the data folder's "analytics"), with the event name, its
// parameters in order, the user properties as texts, the UTC time and the app-instance id. The
// id is made once per installation and kept in "app_instance_id" beside it. Lines are written by
// the background executor, in call order; a write failure is logged and loses those lines.
// The executor and the scheduler must outlive the client; pending writes do not need it.
class PrimaryAnalyticsFileClient final : public IPrimaryAnalyticsClient {
public:
    PrimaryAnalyticsFileClient(std::filesystem::path folder, engine::IBackgroundExecutor& executor,
                               engine::Scheduler& scheduler);
    ~PrimaryAnalyticsFileClient() override;

    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::vector<PrimaryAnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view key, std::string_view value) override;
    engine::Task<AppInstanceIdResult> GetAppInstanceIdAsync() override;

    struct Writer;

private:
    void Enqueue(std::string_view name, std::vector<PrimaryAnalyticsParameter> parameters, bool hasParameters);

    std::shared_ptr<Writer> _writer;
    engine::IBackgroundExecutor* _executor;
    engine::Scheduler* _scheduler;
    UserPropertySnapshot<std::string> _userProperties;
};

}  // namespace game
