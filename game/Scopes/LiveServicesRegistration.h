#pragma once

namespace engine::di {
class ScopeBuilder;
}

namespace game {

class UserPropertiesManager;

// The root scope's live services after its table: the local cloud-services, messaging and
// permission clients, the readiness gate, the remote-configuration client, both analytics
// clients, the identifier utility, the simulated advertising network (the advertising client),
// and the first scene's user-property store.
void RegisterLiveServices(engine::di::ScopeBuilder& builder, UserPropertiesManager& userProperties);

}  // namespace game
