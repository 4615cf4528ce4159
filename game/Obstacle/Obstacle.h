#pragma once

#include "game/Obstacle/IObstacle.h"

#include "engine/core/HandlerList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>

namespace game {

// A part of an obstacle on the lane. Each ball contact is one hit: a breakable part loses a hit
// point per hit and breaks at 0, showing its break particles, which it detaches first so that
// they outlive it, and destroying its object. A part that is not breakable never breaks. A part
// that is going (broken already, or its obstacle cleared, in this frame) ignores every hit, so a
// second contact in the same step breaks nothing twice.
class Obstacle final : public engine::Component, public IObstacle {
public:
    // breakParticles: an inactive child holding a ParticleBurst, or null for none.
    explicit Obstacle(engine::Handle<engine::GameObject> breakParticles = {}, bool breakable = false,
                      int32_t hitPoints = 1);

    void OnHit(IBall& ball) override;
    bool Breakable() const override { return breakable; }
    void SetBreakable(bool value) override { breakable = value; }

    int32_t HitPoints() const { return hitPoints; }
    bool IsBroken() const { return _broken; }

    // Runs once, when the part breaks, with its particles, by then a root object of the scene
    // (not run for a part without particles). Whoever placed the obstacle takes them, to remove
    // them later.
    engine::HandlerList<void(engine::GameObject&)> onBreak;

    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    // Broken, or the part or an ancestor is destroyed in this frame.
    bool IsGoing() const;
    void Break();

    engine::Handle<engine::GameObject> breakParticles;
    bool breakable;
    int32_t hitPoints;
    bool _broken = false;
};

}  // namespace game
