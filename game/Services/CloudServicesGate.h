#pragma once

#include "engine/core/HandlerList.h"
#include "game/Services/ICloudServicesClient.h"

#include "engine/platform/Log.h"
#include "engine/tasks/RoutineOwner.h"
#include "engine/tasks/Task.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace engine {
class Scheduler;
class Settings;
}  // namespace engine

namespace game {

class IPushMessagingClient;
class IRuntimePermissions;
struct PushMessage;

// The one place that asks whether the cloud services are ready, and the notification
// permission request. One readiness check runs at a time (later callers poll every 50 ms of
// real time until it ends); a success is kept for the rest of the run and hooks the messaging
// notifications once; a failure is not kept, so the next caller asks again. A check that gets
// no answer within the time-out (real seconds, "CloudServicesCheckTimeoutSeconds" in the
// settings store, 10 by default) counts as not available, and the in-progress mark is always
// cleared. One instance per run, in the root scope; the clients, the settings store and the
// scheduler must outlive it. Main thread only.
class CloudServicesGate {
public:
    static constexpr const char* NotificationPermissionDeniedKey = "NotificationPermissionDenied";
    static constexpr const char* POST_NOTIFICATIONS_PERMISSION = "android.permission.POST_NOTIFICATIONS";
    static constexpr const char* CHECK_TIMEOUT_SETTING = "CloudServicesCheckTimeoutSeconds";
    static constexpr double DEFAULT_CHECK_TIMEOUT_SECONDS = 10.0;
    static constexpr int POLL_MILLISECONDS = 50;

    CloudServicesGate(engine::Scheduler& scheduler, engine::Settings& settings, ICloudServicesClient& cloudClient,
                      IPushMessagingClient& messaging, IRuntimePermissions& permissions);
    virtual ~CloudServicesGate();
    CloudServicesGate(const CloudServicesGate&) = delete;
    CloudServicesGate& operator=(const CloudServicesGate&) = delete;

    // True when the cloud services are available. A cached success answers at once.
    engine::Task<bool> CheckConnectionAsync();

    // Runs action (callable with no arguments) after a successful check and drops it silently
    // otherwise. With a success cached it runs before DoAction returns; otherwise DoAction
    // returns first and the action waits for the check. A failure the action throws is logged
    // at error level and goes no further.
    template <class Action>
    void DoAction(Action&& action) {
        if (_connected) {
            RunAction(action);
            return;
        }
        StartDeferredAction(std::function<void()>(std::forward<Action>(action)));
    }

    // Finishes when one check has finished, whatever its result.
    engine::Task<void> WaitForInitialization();

    // Hooks the messaging client's two notifications, once.
    void InitializeMessaging();
    // The hooks: forward to OnTokenReceived and OnMessageReceived.
    void OnCloudTokenReceived(IPushMessagingClient& sender, const std::string& token);
    void OnCloudMessageReceived(IPushMessagingClient& sender, const PushMessage& message);

    // False without asking while the cloud services are unavailable; otherwise
    // RequestAndroidNotificationPermission's answer.
    virtual engine::Task<bool> RequestNotificationPermissionAsync();
    // True when already granted; false after a remembered refusal (logged) or, when the player
    // is asked now, false at once: the answer comes later through the callbacks below.
    bool RequestAndroidNotificationPermission();
    void OnNotificationPermissionGranted(const std::string& permissionName);
    void OnNotificationPermissionDenied(const std::string& permissionName);
    void OnNotificationPermissionDeniedAndDontAskAgain(const std::string& permissionName);

    // Not used by the game's flow.
    void ClearPermissionDeniedStatus();
    // Empty when the services are unavailable or the token cannot be read (logged).
    engine::Task<std::string> GetTokenAsync();
    // False when the services are unavailable or the client fails (logged).
    engine::Task<bool> SubscribeToTopicAsync(std::string topic);
    engine::Task<bool> UnsubscribeFromTopicAsync(std::string topic);
    // Unhooks the messaging notifications, when hooked.
    void Cleanup();

    bool IsConnecting() const { return _connecting; }
    bool IsConnected() const { return _connected; }
    bool IsMessagingInitialized() const { return _messagingInitialized; }
    double CheckTimeoutSeconds() const { return _checkTimeoutSeconds; }

    // Nothing in the game listens; handlers may be added and removed.
    engine::HandlerList<void(const std::string& token)> OnTokenReceived;
    engine::HandlerList<void(const PushMessage& message)> OnMessageReceived;
    engine::HandlerList<void(bool granted)> OnNotificationPermissionResult;

private:
    template <class Action>
    static void RunAction(Action& action) {
        try {
            action();
        } catch (const std::exception& error) {
            LogActionFailure(error.what());
        } catch (...) {
            LogActionFailure("unknown failure");
        }
    }
    static void LogActionFailure(const std::string& message);

    void StartDeferredAction(std::function<void()> action);
    engine::Task<void> DeferredAction(std::function<void()> action);
    // The client's check, failed with an exception when it does not answer in time.
    engine::Task<DependencyStatus> CheckDependenciesInTime();
    engine::Task<bool> ChangeTopic(std::string topic, bool subscribe);
    void RememberRefusal(const std::string& permissionName, const char* outcome);

    engine::Scheduler* _scheduler;
    engine::Settings* _settings;
    ICloudServicesClient* _cloudClient;
    IPushMessagingClient* _messaging;
    IRuntimePermissions* _permissions;
    double _checkTimeoutSeconds;
    bool _connecting = false;            // a readiness check is running
    bool _connected = false;             // a check found the services available; stays true
    bool _messagingInitialized = false;  // the messaging notifications are hooked
    engine::RoutineOwner _routines;      // deferred actions and running checks end with the gate
};

}  // namespace game
