/*
 * Holds back work that needs the cloud services until a readiness check passes. Deferred actions,
 * token reads, topic changes and the notification request first await CheckConnectionAsync and
 * give up when it answers false. A check that does not finish at once runs beside a real-time
 * timer, both reporting to one shared completion source, and a success hooks the messaging
 * handlers if they are not hooked yet. The player's permission answer arrives later through
 * callbacks, which store or erase a refusal in the settings before telling the listeners.
 */
#include "game/Services/CloudServicesGate.h"

#include "game/Services/IPushMessagingClient.h"
#include "game/Services/IRuntimePermissions.h"
#include "game/Services/TaskUtils.h"

#include "engine/platform/Settings.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Scheduler.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace game {

namespace {

using StatusSource = engine::CompletionSource<DependencyStatus>;

// Tries the setting as a float, then as an integer. A float reading of 2.5 is used as it is; one
// that is zero, negative, infinite or NaN falls through, after which an integer reading of 15
// gives 15.0 and one of -3 gives the default 10.0.
double ReadTimeout(const engine::Settings& settings) {
    const float seconds = settings.GetFloat(CloudServicesGate::CHECK_TIMEOUT_SETTING, 0.0f);
    if (std::isfinite(seconds) && seconds > 0.0f) return seconds;
    const int wholeSeconds = settings.GetInt(CloudServicesGate::CHECK_TIMEOUT_SETTING, 0);
    return wholeSeconds > 0 ? wholeSeconds : CloudServicesGate::DEFAULT_CHECK_TIMEOUT_SECONDS;
}

// Passes the client's failure on as well as its answer, so the coroutine awaiting the source ends
// in both cases. The parameters are taken by value because the routine can outlive the call that
// started it.
engine::Task<void> ForwardStatus(engine::Task<DependencyStatus> check, std::shared_ptr<StatusSource> status) {
    try {
        const DependencyStatus answer = co_await std::move(check);
        status->SetResult(answer);
    } catch (...) {
        status->SetException(std::current_exception());
    }
}

// The timer's side of the check: with 2.5 seconds the awaiting caller gets the error "no answer
// within 2.5 s".
engine::Task<void> FailAfter(engine::Scheduler& scheduler, double seconds, std::shared_ptr<StatusSource> status) {
    co_await scheduler.RealDelay(seconds);
    status->SetException(std::make_exception_ptr(std::runtime_error(fmt::format("no answer within {} s", seconds))));
}

}  // namespace

// Only stores pointers and reads the time-out, once, so a later change of the setting does not
// affect this gate. No check starts and nothing is hooked here.
CloudServicesGate::CloudServicesGate(engine::Scheduler& scheduler, engine::Settings& settings,
                                     ICloudServicesClient& cloudClient, IPushMessagingClient& messaging,
                                     IRuntimePermissions& permissions)
    : _scheduler(&scheduler),
      _settings(&settings),
      _cloudClient(&cloudClient),
      _messaging(&messaging),
      _permissions(&permissions),
      _checkTimeoutSeconds(ReadTimeout(settings)) {}

// Unhooks while the members are still alive. _routines is declared last and so is destroyed first,
// ending its routines before the handler lists go.
CloudServicesGate::~CloudServicesGate() { Cleanup(); }

engine::Task<bool> CloudServicesGate::CheckConnectionAsync() {
    // Named, not temporaries in the awaited expressions: GCC 12 mishandles those across a suspension.
    std::function<bool()> noCheckRunning = [this] { return !_connecting; };
    // After this wait nothing suspends before _connecting is set, which keeps a second caller from
    // starting a check of its own in between.
    co_await TaskUtils::WaitUntil(*_scheduler, std::move(noCheckRunning), POLL_MILLISECONDS);
    if (_connected) co_return true;

    _connecting = true;
    // Stays false when the check throws, so an error or a time-out ends the same way as an
    // unavailable answer.
    bool available = false;
    try {
        const DependencyStatus status = co_await CheckDependenciesInTime();
        available = status == DependencyStatus::Available;
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("Could not resolve the cloud services dependencies: {}", error.what()));
    }
    // The result and the cleared mark are written with no suspension between them, so a polling
    // caller that sees the check ended also sees its result.
    _connected = available;
    _connecting = false;
    if (!available) co_return false;
    if (!_messagingInitialized) InitializeMessaging();
    co_return true;
}

engine::Task<DependencyStatus> CloudServicesGate::CheckDependenciesInTime() {
    engine::Task<DependencyStatus> check = _cloudClient->CheckDependenciesAsync();
    // An answer that is already there needs neither the timer nor the routines.
    if (check.IsDone()) co_return check.Result();
    // Shared by both routines, since the slower one can still hold the source after this coroutine
    // has returned.
    auto status = std::make_shared<StatusSource>();
    engine::Task<DependencyStatus> answer = status->GetTask();
    _routines.Start(ForwardStatus(std::move(check), status), "Cloud services dependency check");
    _routines.Start(FailAfter(*_scheduler, _checkTimeoutSeconds, status));
    const DependencyStatus result = co_await std::move(answer);
    co_return result;
}

void CloudServicesGate::LogActionFailure(const std::string& message) {
    engine::Log::Error(fmt::format("Cloud services action failed: {}", message));
}

void CloudServicesGate::StartDeferredAction(std::function<void()> action) {
    _routines.Start(DeferredAction(std::move(action)), "Cloud services action");
}

// The action is held by value in the coroutine, so it survives the wait for the check.
engine::Task<void> CloudServicesGate::DeferredAction(std::function<void()> action) {
    const bool available = co_await CheckConnectionAsync();
    if (available) RunAction(action);
}

engine::Task<void> CloudServicesGate::WaitForInitialization() { co_await CheckConnectionAsync(); }

void CloudServicesGate::InitializeMessaging() {
    // Hooking twice would deliver each token and message twice.
    if (_messagingInitialized) return;
    _messaging->TokenReceived().Add(
        TokenReceivedHandlers::Handler::Bind<&CloudServicesGate::OnCloudTokenReceived>(*this));
    _messaging->MessageReceived().Add(
        MessageReceivedHandlers::Handler::Bind<&CloudServicesGate::OnCloudMessageReceived>(*this));
    _messagingInitialized = true;
}

void CloudServicesGate::OnCloudTokenReceived(IPushMessagingClient&, const std::string& token) {
    if (!OnTokenReceived.IsEmpty()) OnTokenReceived.Invoke(token);
}

void CloudServicesGate::OnCloudMessageReceived(IPushMessagingClient&, const PushMessage& message) {
    if (!OnMessageReceived.IsEmpty()) OnMessageReceived.Invoke(message);
}

// _connected is left as it is, so a later CheckConnectionAsync returns its cached success without
// hooking again; only a direct InitializeMessaging call does. Remove is given the same bindings
// that were added.
void CloudServicesGate::Cleanup() {
    if (!_messagingInitialized) return;
    _messaging->TokenReceived().Remove(
        TokenReceivedHandlers::Handler::Bind<&CloudServicesGate::OnCloudTokenReceived>(*this));
    _messaging->MessageReceived().Remove(
        MessageReceivedHandlers::Handler::Bind<&CloudServicesGate::OnCloudMessageReceived>(*this));
    _messagingInitialized = false;
}

engine::Task<bool> CloudServicesGate::RequestNotificationPermissionAsync() {
    const bool available = co_await CheckConnectionAsync();
    // This early exit raises no OnNotificationPermissionResult.
    if (!available) co_return false;
    co_return RequestAndroidNotificationPermission();
}

bool CloudServicesGate::RequestAndroidNotificationPermission() {
    // Asked before the stored refusal is looked at, so a permission granted outside the game wins
    // over an old refusal.
    if (_permissions->HasUserAuthorizedPermission(POST_NOTIFICATIONS_PERMISSION)) {
        OnNotificationPermissionResult.Invoke(true);
        return true;
    }
    if (_settings->GetInt(NotificationPermissionDeniedKey, 0) == 1) {
        engine::Log::Info("Notification permission was previously denied, not requesting again");
        OnNotificationPermissionResult.Invoke(false);
        return false;
    }
    PermissionCallbacks callbacks;
    callbacks.granted = PermissionCallbacks::Callback::Bind<&CloudServicesGate::OnNotificationPermissionGranted>(*this);
    callbacks.denied = PermissionCallbacks::Callback::Bind<&CloudServicesGate::OnNotificationPermissionDenied>(*this);
    callbacks.deniedAndDontAskAgain =
        PermissionCallbacks::Callback::Bind<&CloudServicesGate::OnNotificationPermissionDeniedAndDontAskAgain>(*this);
    // The callbacks are bound to this gate, which must live until the answer comes. The false
    // returned below means "not granted yet"; the real outcome reaches listeners through
    // OnNotificationPermissionResult.
    _permissions->RequestUserPermission(POST_NOTIFICATIONS_PERMISSION, callbacks);
    return false;
}

void CloudServicesGate::OnNotificationPermissionGranted(const std::string& permissionName) {
    engine::Log::Info(fmt::format("{} permission granted", permissionName));
    // Erased and saved before the listeners run, so they already find the refusal gone.
    _settings->DeleteKey(NotificationPermissionDeniedKey);
    _settings->Save();
    OnNotificationPermissionResult.Invoke(true);
}

// A plain denial is stored just like "don't ask again", so a single one stops later requests from
// prompting.
void CloudServicesGate::OnNotificationPermissionDenied(const std::string& permissionName) {
    RememberRefusal(permissionName, "denied");
}

void CloudServicesGate::OnNotificationPermissionDeniedAndDontAskAgain(const std::string& permissionName) {
    RememberRefusal(permissionName, "denied, don't ask again");
}

void CloudServicesGate::RememberRefusal(const std::string& permissionName, const char* outcome) {
    engine::Log::Info(fmt::format("{} permission {}", permissionName, outcome));
    _settings->SetInt(NotificationPermissionDeniedKey, 1);
    _settings->Save();
    OnNotificationPermissionResult.Invoke(false);
}

// Lets the next request prompt again; no listener is told.
void CloudServicesGate::ClearPermissionDeniedStatus() {
    _settings->DeleteKey(NotificationPermissionDeniedKey);
    _settings->Save();
}

engine::Task<std::string> CloudServicesGate::GetTokenAsync() {
    const bool available = co_await CheckConnectionAsync();
    if (!available) co_return std::string();
    try {
        std::string token = co_await _messaging->GetTokenAsync();
        co_return token;
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("Failed to get the messaging token: {}", error.what()));
    }
    co_return std::string();
}

// Not a coroutine itself: it hands back ChangeTopic's task, whose frame owns the moved topic.
engine::Task<bool> CloudServicesGate::SubscribeToTopicAsync(std::string topic) {
    return ChangeTopic(std::move(topic), true);
}

engine::Task<bool> CloudServicesGate::UnsubscribeFromTopicAsync(std::string topic) {
    return ChangeTopic(std::move(topic), false);
}

engine::Task<bool> CloudServicesGate::ChangeTopic(std::string topic, bool subscribe) {
    const bool available = co_await CheckConnectionAsync();
    if (!available) co_return false;
    try {
        if (subscribe) {
            // The topic is passed without a move because the error text below still needs it: a
            // failed unsubscribe from "news" logs "Failed to unsubscribe from topic news: ...".
            co_await _messaging->SubscribeAsync(topic);
        } else {
            co_await _messaging->UnsubscribeAsync(topic);
        }
        co_return true;
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("Failed to {} topic {}: {}", subscribe ? "subscribe to" : "unsubscribe from",
                                       topic, error.what()));
    }
    co_return false;
}

}  // namespace game
