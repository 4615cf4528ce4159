#pragma once

#include "game/SharedTypes/AnalyticsParameterMap.h"

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

#include <string_view>

namespace engine {
class Settings;
}

namespace game {

class CloudServicesGate;
class IPrimaryAnalyticsClient;
class ISecondaryAnalyticsClient;
class UserPropertiesManager;

// The single exit of every analytics event: LogEvent pushes the user properties, then sends the
// event with its parameters, in map order, to both back-ends: to the first once the cloud
// services are ready (CloudServicesGate::DoAction), to the second at once. Each back-end takes
// 32-bit integers, floats, texts and booleans; any other value (none, a 64-bit integer, a
// double, a list) is dropped from that back-end with a warning, and the rest of the event still
// goes out. One instance per run, in the first scene and registered in the root scope; another
// instance destroys its own object when created, but prepares the second back-end's client
// again first. Main thread only.
class AnalyticsManager final : public engine::Component {
public:
    static constexpr const char* PRIMARY_UNSUPPORTED = "PrimaryAnalytics: Unsupported parameter type for key ";
    static constexpr const char* SECONDARY_UNSUPPORTED = "SecondaryAnalytics: Unsupported parameter type for key ";

    // registered: the root scope's instance, which every sender resolves. The settings hold the
    // second back-end's endpoint and client key.
    void Construct(AnalyticsManager& registered, UserPropertiesManager& userProperties, CloudServicesGate& gate,
                   IPrimaryAnalyticsClient& primary, ISecondaryAnalyticsClient& secondary, engine::Settings& settings);
    void OnCreate() override;
    // The registered instance reads the app-instance id once the cloud services are ready.
    void Start() override;

    // Never throws: a failure is logged at error level with its kind and message, and the
    // steps after it (the sends not made yet) are skipped. A send deferred until the cloud
    // services are ready works on a copy of the parameters.
    void LogEvent(std::string_view eventName, const AnalyticsParameterMap& parameters);

    // Reads the first back-end's app-instance id into UserPropertiesManager::AccountId; its
    // outcome is logged.
    void SetAccountId();

    // The two conversions, each to its back-end. Without parameters the first back-end logs the
    // event by name alone; the second always gets a property map, empty or not.
    static void LogEventToFirstBackend(IPrimaryAnalyticsClient& client, std::string_view eventName,
                                       const AnalyticsParameterMap& parameters);
    static void LogEventToSecondBackend(ISecondaryAnalyticsClient& client, std::string_view eventName,
                                        const AnalyticsParameterMap& parameters);

private:
    // The endpoint, the client's own logging and session events, then the client key.
    void InitSecondBackend();
    engine::Task<void> FetchAccountId();

    AnalyticsManager* _registered = nullptr;
    UserPropertiesManager* _userProperties = nullptr;
    CloudServicesGate* _gate = nullptr;
    IPrimaryAnalyticsClient* _primary = nullptr;
    ISecondaryAnalyticsClient* _secondary = nullptr;
    engine::Settings* _settings = nullptr;
};

}  // namespace game
