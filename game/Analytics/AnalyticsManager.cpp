/*
 * Converts each analytics event to the value types of two back-ends and hands it to both. LogEvent
 * pushes the user properties, routes the first back-end's send through the cloud services gate and
 * then calls the second directly, all inside one try block. Construct must have stored the
 * collaborators before OnCreate configures the second client and Start queues the account id
 * fetch.
 */
#include "game/Analytics/AnalyticsManager.h"

#include "game/Analytics/AnalyticsText.h"
#include "game/Analytics/IPrimaryAnalyticsClient.h"
#include "game/Analytics/ISecondaryAnalyticsClient.h"
#include "game/Analytics/SecondaryAnalyticsSettings.h"
#include "game/Analytics/UserPropertiesManager.h"
#include "game/Services/CloudServicesGate.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

namespace game {

namespace {

// typeid on a reference gives the dynamic type, so a std::runtime_error caught as std::exception
// is still logged under its own name.
std::string KindOf(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the std::free deleter; on failure the
    // mangled name is used instead.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

void LogFailure(std::string_view eventName, const std::string& failure) {
    engine::Log::Error(fmt::format("Analytics event {} failed: {}", eventName, failure));
}

}  // namespace

void AnalyticsManager::Construct(AnalyticsManager& registered, UserPropertiesManager& userProperties,
                                 CloudServicesGate& gate, IPrimaryAnalyticsClient& primary,
                                 ISecondaryAnalyticsClient& secondary, engine::Settings& settings) {
    _registered = &registered;
    _userProperties = &userProperties;
    _gate = &gate;
    _primary = &primary;
    _secondary = &secondary;
    _settings = &settings;
}

void AnalyticsManager::OnCreate() {
    if (_registered != this) GetWorld().Destroy(GetGameObject());
    InitSecondBackend();
}

void AnalyticsManager::Start() {
    if (_registered != this) return;
    // The gate may run this action later, when the component no longer exists; the handle then
    // yields null and nothing is fetched.
    _gate->DoAction([self = engine::Handle<AnalyticsManager>(this)] {
        if (AnalyticsManager* manager = self.Get()) manager->SetAccountId();
    });
}

void AnalyticsManager::InitSecondBackend() {
    const SecondaryAnalyticsSettings settings = SecondaryAnalyticsSettings::Read(*_settings);
    _secondary->SetServerEndpoint(settings.endpoint);
    _secondary->SetLoggingEnabled(true);
    _secondary->SetAutomaticSessionEvents(true);
    // Comes last because Initialize reads the endpoint and the two switches set above.
    _secondary->Initialize(settings.apiKey);
}

void AnalyticsManager::LogEvent(std::string_view eventName, const AnalyticsParameterMap& parameters) {
    try {
        // Must come before the sends, so that this event already carries the current property
        // values.
        _userProperties->SendUserProperties();
        if (_gate->IsConnected()) {
            // Runs before DoAction returns, so the caller's map is still there.
            _gate->DoAction([&] { LogEventToFirstBackend(*_primary, eventName, parameters); });
        } else {
            // This send may run long after LogEvent has returned, so it owns the name and the
            // parameters. It captures the client pointer instead of this, which keeps it
            // independent of the manager's lifetime.
            _gate->DoAction([primary = _primary, name = std::string(eventName), copy = parameters] {
                LogEventToFirstBackend(*primary, name, copy);
            });
        }
        LogEventToSecondBackend(*_secondary, eventName, parameters);
    } catch (const std::exception& error) {
        LogFailure(eventName, fmt::format("{}: {}", KindOf(error), error.what()));
    } catch (...) {
        // Catches whatever does not derive from std::exception, so that nothing escapes to the
        // sender.
        LogFailure(eventName, "unknown failure");
    }
}

void AnalyticsManager::LogEventToFirstBackend(IPrimaryAnalyticsClient& client, std::string_view eventName,
                                              const AnalyticsParameterMap& parameters) {
    if (parameters.empty()) {
        client.LogEvent(eventName);
        return;
    }
    std::vector<PrimaryAnalyticsParameter> converted;
    converted.reserve(parameters.size());
    for (const auto& [key, value] : parameters) {
        if (const auto* integer = std::get_if<int32_t>(&value)) {
            // The first back-end's variant has no 32-bit integer, so the value is widened.
            converted.push_back({key, int64_t{*integer}});
        } else if (const auto* floating = std::get_if<float>(&value)) {
            // A plain cast would turn 0.05f into about 0.0500000007; going through the decimal
            // text gives 0.05.
            converted.push_back({key, FloatAsDecimalDouble(*floating)});
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            converted.push_back({key, *text});
        } else if (const auto* boolean = std::get_if<bool>(&value)) {
            // There is no boolean in this variant either: true goes out as 1 and false as 0.
            converted.push_back({key, int64_t{*boolean ? 1 : 0}});
        } else {
            engine::Log::Warning(PRIMARY_UNSUPPORTED + key);
        }
    }
    // If every parameter was dropped above, this still sends an empty list, unlike the call by
    // name alone for an empty map.
    client.LogEvent(eventName, std::move(converted));
}

void AnalyticsManager::LogEventToSecondBackend(ISecondaryAnalyticsClient& client, std::string_view eventName,
                                               const AnalyticsParameterMap& parameters) {
    // This variant holds all four accepted types, so the values pass through without conversion.
    SecondaryEventProperties properties;
    properties.reserve(parameters.size());
    for (const auto& [key, value] : parameters) {
        if (const auto* integer = std::get_if<int32_t>(&value)) {
            properties.emplace_back(key, *integer);
        } else if (const auto* floating = std::get_if<float>(&value)) {
            properties.emplace_back(key, *floating);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            properties.emplace_back(key, *text);
        } else if (const auto* boolean = std::get_if<bool>(&value)) {
            properties.emplace_back(key, *boolean);
        } else {
            engine::Log::Warning(SECONDARY_UNSUPPORTED + key);
        }
    }
    client.LogEvent(eventName, std::move(properties));
}

void AnalyticsManager::SetAccountId() { StartRoutine(FetchAccountId(), "AnalyticsManager.SetAccountId"); }

engine::Task<void> AnalyticsManager::FetchAccountId() {
    engine::Task<AppInstanceIdResult> fetch = _primary->GetAppInstanceIdAsync();
    const AppInstanceIdResult result = co_await std::move(fetch);
    switch (result.outcome) {
        case AsyncOutcome::Cancelled:
            engine::Log::Info("App instance ID fetch was canceled.");
            break;
        case AsyncOutcome::Failed:
            engine::Log::Info(fmt::format("Encounted an error fetching app instance ID {0}", result.error));
            break;
        case AsyncOutcome::Completed:
            engine::Log::Info(fmt::format("App instance ID: {0}", result.id));
            // Written on completion only; a cancelled or failed fetch leaves the previous
            // AccountId in place.
            _userProperties->AccountId = result.id;
            break;
    }
}

}  // namespace game
