#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

class BallArea;
class IBall;

// A trigger on a hole or a collectible that ends the balls entering it with its area's value.
class BallPoint : public engine::Component {
public:
    BallArea* GetBallArea() const { return ballArea.Get(); }
    void OnTriggerEnter(engine::GameObject& other) override;

protected:
    explicit BallPoint(engine::Handle<BallArea> area) : ballArea(area) {}
    virtual void OnBallEnter(IBall& ball) = 0;

    IBall* currentBall = nullptr;
    engine::Handle<BallArea> ballArea;
};

// Pays its area's value to every ball.
class BallScorePoint final : public BallPoint {
public:
    explicit BallScorePoint(engine::Handle<BallArea> area) : BallPoint(area) {}

protected:
    void OnBallEnter(IBall& ball) override;
};

// Pays its area's value to the first ball of the board, 0 to every later one; hides its
// collectible when taken.
class BallCurrencyPoint final : public BallPoint {
public:
    BallCurrencyPoint(engine::Handle<BallArea> area, engine::Handle<engine::GameObject> currencyObject)
        : BallPoint(area), _currencyObject(currencyObject) {}
    bool IsCollected() const { return isCollected; }

protected:
    void OnBallEnter(IBall& ball) override;

private:
    engine::Handle<engine::GameObject> _currencyObject;
    bool isCollected = false;
};

}  // namespace game
