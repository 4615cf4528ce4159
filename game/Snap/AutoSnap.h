#pragma once

#include "game/Snap/Snap.h"

namespace game {

// A snapping list that only eases, along its axis, to an index it is given; it uses the scene's
// spacing and never measures.
class AutoSnap final : public Snap {
public:
    static constexpr float DEFAULT_MOVE_SPEED = 8.0f;
    static constexpr float DEFAULT_REACH_STOP = 0.01f;

    explicit AutoSnap(Settings settings, float moveSpeed = DEFAULT_MOVE_SPEED, float reachStop = DEFAULT_REACH_STOP)
        : Snap(std::move(settings)), moveSpeed(moveSpeed), reachStop(reachStop) {}

    void MoveToIndex(int32_t index) override;
    bool IsActive() const { return active; }

    void Update() override;

private:
    bool active = false;
    float moveSpeed;
    float reachStop;
};

}  // namespace game
