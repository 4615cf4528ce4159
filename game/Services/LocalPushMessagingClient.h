#pragma once

#include "game/Services/IPushMessagingClient.h"

#include <set>
#include <string>

namespace game {

// No push server exists here: the client keeps its topics in memory, its token is made once per
// run, and its notifications are raised by whoever stands in for the server (tests, tools).
class LocalPushMessagingClient final : public IPushMessagingClient {
public:
    LocalPushMessagingClient();

    TokenReceivedHandlers& TokenReceived() override { return _tokenReceived; }
    MessageReceivedHandlers& MessageReceived() override { return _messageReceived; }

    engine::Task<std::string> GetTokenAsync() override;
    // An empty topic name fails.
    engine::Task<void> SubscribeAsync(std::string topic) override;
    engine::Task<void> UnsubscribeAsync(std::string topic) override;

    void RaiseTokenReceived(const std::string& token) { _tokenReceived.Invoke(*this, token); }
    void RaiseMessageReceived(const PushMessage& message) { _messageReceived.Invoke(*this, message); }

    const std::set<std::string>& Topics() const { return _topics; }

private:
    TokenReceivedHandlers _tokenReceived;
    MessageReceivedHandlers _messageReceived;
    std::string _token;  // 32 lower-case hexadecimal characters
    std::set<std::string> _topics;
};

}  // namespace game
