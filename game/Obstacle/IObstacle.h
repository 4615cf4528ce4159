#pragma once

namespace game {

class IBall;

// One part of an obstacle, as the obstacle manager and the balls see it.
class IObstacle {
public:
    virtual ~IObstacle() = default;

    // A ball touched the part.
    virtual void OnHit(IBall& ball) = 0;
    // Whether ball contacts wear the part down until it breaks.
    virtual bool Breakable() const = 0;
    virtual void SetBreakable(bool breakable) = 0;
};

}  // namespace game
