#pragma once

#include "game/Monetization/IMonetizationService.h"

namespace game {

class MonetizationService final : public IMonetizationService {
public:
    engine::Task<void> InitializeAsync() override;
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace game
