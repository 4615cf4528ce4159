#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace game {

class IRemoteConfigService;

// A developer's sample of the remote configuration's reads: when it starts it fetches and
// activates, then logs a few values, every value of GetAll and a few record fields. No scene
// of the game holds it.
class RemoteConfigExample final : public engine::Component {
public:
    void Construct(IRemoteConfigService& remoteConfig) { _remoteConfig = &remoteConfig; }
    void Start() override;

private:
    engine::Task<void> FetchAndLog();

    IRemoteConfigService* _remoteConfig = nullptr;
};

}  // namespace game
