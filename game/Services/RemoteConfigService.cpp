/*
 * Sets the initialised flag in a coroutine that awaits nothing.
 */
#include "game/Services/RemoteConfigService.h"

namespace game {

engine::Task<void> RemoteConfigService::InitializeAsync() {
    _isInitialized = true;
    co_return;
}

}  // namespace game
