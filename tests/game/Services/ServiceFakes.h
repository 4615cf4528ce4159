/*
 * Stands in for the cloud, messaging and permission clients, so that tests decide when and how
 * each one answers. Dependency checks and permission requests can be held until the test completes
 * them, while messaging operations finish or fail at once. Public fields set the behaviour and
 * record the calls.
 */
#pragma once

#include "game/Services/ICloudServicesClient.h"
#include "game/Services/IPushMessagingClient.h"
#include "game/Services/IRuntimePermissions.h"

#include "engine/tasks/CompletionSource.h"

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace game::test {

// A dependency check that the test answers: at once (answerAtOnce set) or later, check by check.
class FakeCloudServicesClient final : public ICloudServicesClient {
public:
    engine::Task<DependencyStatus> CheckDependenciesAsync() override {
        ++checkCount;
        // Read at each call, so a test can change it between checks. A check that is already
        // pending is not affected and still needs Answer or Fail.
        if (answerAtOnce) return Immediate(*answerAtOnce);
        _pending.emplace_back();
        return _pending.back().GetTask();
    }

    size_t PendingCount() const { return _pending.size(); }
    // Completes the oldest pending check. One must be pending, since taking the front of an empty
    // deque is undefined.
    void Answer(DependencyStatus status) { Next().SetResult(status); }
    void Fail(const std::string& message) { Next().SetException(std::make_exception_ptr(std::runtime_error(message))); }

    std::optional<DependencyStatus> answerAtOnce;
    int checkCount = 0;

private:
    static engine::Task<DependencyStatus> Immediate(DependencyStatus status) { co_return status; }
    // Takes the source out of the queue before it is completed. Completing it can run waiting code
    // at once, and that code may start another check and add to the same queue.
    engine::CompletionSource<DependencyStatus> Next() {
        engine::CompletionSource<DependencyStatus> next = std::move(_pending.front());
        _pending.pop_front();
        return next;
    }

    std::deque<engine::CompletionSource<DependencyStatus>> _pending;
};

class FakePushMessagingClient final : public IPushMessagingClient {
public:
    TokenReceivedHandlers& TokenReceived() override { return tokenReceived; }
    MessageReceivedHandlers& MessageReceived() override { return messageReceived; }
    engine::Task<std::string> GetTokenAsync() override {
        // Thrown inside a coroutine, so the error is stored in the returned task and does not
        // surface at the call.
        if (!failure.empty()) throw std::runtime_error(failure);
        co_return token;
    }
    engine::Task<void> SubscribeAsync(std::string topic) override {
        if (!failure.empty()) throw std::runtime_error(failure);
        topics.push_back("+" + topic);
        co_return;
    }
    engine::Task<void> UnsubscribeAsync(std::string topic) override {
        if (!failure.empty()) throw std::runtime_error(failure);
        topics.push_back("-" + topic);
        co_return;
    }

    TokenReceivedHandlers tokenReceived;
    MessageReceivedHandlers messageReceived;
    std::string token = "token-1";
    std::string failure;  // non-empty: every operation fails with it
    // A journal, not a set: "+news" followed by "-news" keeps both steps and their order.
    std::vector<std::string> topics;
};

// Holds each request until the test answers it through the callbacks it was given.
class FakeRuntimePermissions final : public IRuntimePermissions {
public:
    // The flag alone is not enough; the name asked for must also match grantedPermission.
    bool HasUserAuthorizedPermission(std::string_view permission) const override {
        return granted && permission == grantedPermission;
    }
    // Both lists grow together and nothing is removed, so the same index gives a request and its
    // callbacks.
    void RequestUserPermission(std::string_view permission, PermissionCallbacks callbacks) override {
        requested.emplace_back(permission);
        pending.push_back(callbacks);
    }

    bool granted = false;
    std::string grantedPermission = "android.permission.POST_NOTIFICATIONS";
    std::vector<std::string> requested;
    std::vector<PermissionCallbacks> pending;
};

}  // namespace game::test
