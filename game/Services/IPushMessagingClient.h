#pragma once

#include "engine/core/HandlerList.h"

#include "engine/tasks/Task.h"

#include <map>
#include <string>

namespace game {

// A message the push-messaging client received.
struct PushMessage {
    std::string messageId;
    std::string from;
    std::map<std::string, std::string> data;
};

class IPushMessagingClient;

using TokenReceivedHandlers = engine::HandlerList<void(IPushMessagingClient& sender, const std::string& token)>;
using MessageReceivedHandlers = engine::HandlerList<void(IPushMessagingClient& sender, const PushMessage& message)>;

// The push-messaging client: its two notifications, the device token and topics. Main thread.
class IPushMessagingClient {
public:
    virtual ~IPushMessagingClient() = default;

    // Raised when the client gets a (new) registration token, and for each received message.
    virtual TokenReceivedHandlers& TokenReceived() = 0;
    virtual MessageReceivedHandlers& MessageReceived() = 0;

    // The registration token; fails with an exception when it cannot be read.
    virtual engine::Task<std::string> GetTokenAsync() = 0;
    // Fail with an exception when the topic cannot be (un)subscribed.
    virtual engine::Task<void> SubscribeAsync(std::string topic) = 0;
    virtual engine::Task<void> UnsubscribeAsync(std::string topic) = 0;
};

}  // namespace game
