#pragma once

#include "game/Area/AreaCollisionChecker.h"

namespace game {

// The lane floor: a ball touching it gets its rolling mass (a waiting ball weighs 100 kg).
class FloorAreaCollisionChecker final : public AreaCollisionChecker {
public:
    static constexpr float ROLLING_MASS = 1.0f;  // kilograms

    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
