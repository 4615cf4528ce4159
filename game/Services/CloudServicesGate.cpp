#include "game/Services/CloudServicesGate.h"

namespace game {

engine::Task<bool> CloudServicesGate::CheckConnectionAsync() { co_return false; }

engine::Task<bool> CloudServicesGate::RequestNotificationPermissionAsync() {
    const bool available = co_await CheckConnectionAsync();
    co_return available;
}

}  // namespace game
