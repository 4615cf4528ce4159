#include "game/Services/LocalPushMessagingClient.h"

#include <fmt/format.h>

#include <random>
#include <stdexcept>

namespace game {

namespace {

void RequireTopicName(const std::string& topic) {
    if (topic.empty()) throw std::invalid_argument("the topic name is empty");
}

}  // namespace

// From the system's entropy, not the game's seeded generator: a token must not repeat across
// installs, and making it must not shift the game's random sequence.
LocalPushMessagingClient::LocalPushMessagingClient() {
    std::random_device entropy;
    for (int i = 0; i < 4; ++i) _token += fmt::format("{:08x}", entropy());
}

engine::Task<std::string> LocalPushMessagingClient::GetTokenAsync() { co_return _token; }

engine::Task<void> LocalPushMessagingClient::SubscribeAsync(std::string topic) {
    RequireTopicName(topic);
    _topics.insert(std::move(topic));
    co_return;
}

engine::Task<void> LocalPushMessagingClient::UnsubscribeAsync(std::string topic) {
    RequireTopicName(topic);
    _topics.erase(topic);
    co_return;
}

}  // namespace game
