/*
 * Turns a level-end event into a particle burst: the subscription taken on enable leads to a
 * handler that tests for a win, and dropping it on disable cuts that path.
 */
#include "game/UI/WinParticle.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"

#include "engine/render/ParticleBurst.h"

namespace game {

void WinParticle::OnEnable() {
    if (_eventAggregator) _levelEnd = _eventAggregator->Subscribe<LevelEndInitEvent, &WinParticle::OnLevelEnd>(*this);
}

void WinParticle::OnDisable() { _levelEnd.Reset(); }

void WinParticle::OnLevelEnd(const LevelEndInitArgs& args) {
    if (args.LevelEndStatus != LevelEndStatus::Win) return;
    // The handle is resolved at the moment of play, so a burst that is gone is skipped.
    if (engine::ParticleBurst* particles = _particleSystem.Get()) particles->Play();
}

}  // namespace game
