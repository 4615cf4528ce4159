#pragma once

namespace engine::di {
class ScopeBuilder;
}

namespace game {

class AnalyticsManager;
class IngameAnalyticEvents;
class SessionSystem;
class UserPropertiesManager;

// The first scene's live-service components, each registered as the given instance: the one
// of its type that the others resolve.
struct LiveServiceComponents {
    UserPropertiesManager& userProperties;
    AnalyticsManager& analytics;
    IngameAnalyticEvents& ingameAnalyticEvents;
    SessionSystem& sessionSystem;
};

// The root scope's live services after its table: the local cloud-services, messaging and
// permission clients, the readiness gate, the remote-configuration client, both analytics
// clients, the identifier utility, the simulated advertising network (the advertising client),
// and the first scene's live-service components. The wall clock (IUtcClock) comes from the
// engine services scope.
void RegisterLiveServices(engine::di::ScopeBuilder& builder, const LiveServiceComponents& components);

}  // namespace game
