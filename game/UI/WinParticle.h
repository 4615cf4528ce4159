#pragma once

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class ParticleBurst;
}

namespace game {

class IEventAggregator;
struct LevelEndInitArgs;

// Plays its burst at a won level's end; a lost level plays nothing. Listens while enabled;
// without an event bus it listens to nothing.
class WinParticle final : public engine::Component {
public:
    explicit WinParticle(engine::Handle<engine::ParticleBurst> particleSystem) : _particleSystem(particleSystem) {}

    void Construct(IEventAggregator* eventAggregator) { _eventAggregator = eventAggregator; }

    void OnEnable() override;
    void OnDisable() override;

    void OnLevelEnd(const LevelEndInitArgs& args);

private:
    engine::Handle<engine::ParticleBurst> _particleSystem;
    IEventAggregator* _eventAggregator = nullptr;  // null: nothing is listened to
    engine::Subscription _levelEnd;                // while enabled
};

}  // namespace game
