#include "game/Monetization/MonetizationService.h"

namespace game {

engine::Task<void> MonetizationService::InitializeAsync() {
    _isInitialized = true;
    co_return;
}

}  // namespace game
