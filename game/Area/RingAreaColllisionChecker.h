#pragma once

#include "game/Area/AreaCollisionChecker.h"

namespace game {

// A hole's rim: a ball touching it never falls asleep, so it cannot come to rest on the rim.
class RingAreaColllisionChecker final : public AreaCollisionChecker {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
