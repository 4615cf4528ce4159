#pragma once

#include "game/Services/IRemoteConfigService.h"

namespace game {

// Until the remote client exists, initialisation completes at once and every value keeps its default.
class RemoteConfigService final : public IRemoteConfigService {
public:
    engine::Task<void> InitializeAsync() override;
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace game
