/*
 * Filters trigger entries down to balls that have not yet reported, then lets the derived point
 * decide the score. Both kinds report the score first and flash the area afterwards in the colour
 * of the ball's source.
 */
#include "game/Area/BallPoint.h"

#include "game/Area/BallArea.h"
#include "game/Area/BallAreaHighlighter.h"
#include "game/MatchContracts/IBall.h"
#include "game/MatchContracts/IScoreSource.h"

#include "engine/scene/GameObject.h"

namespace game {

namespace {

void Flash(BallArea* area, const IBall& ball) {
    if (!area) return;
    BallAreaHighlighter* highlighter = area->Highlighter();
    const IScoreSource* source = ball.Source();
    // An area without a highlighter or a ball without a source gets no flash; the score does not
    // depend on it.
    if (highlighter && source) highlighter->HighlightArea(source->GetColor());
}

}  // namespace

void BallPoint::OnTriggerEnter(engine::GameObject& other) {
    IBall* ball = other.GetComponent<IBall>();
    // A ball that already ended elsewhere (another trigger of the same step) is not this
    // point's: no flash and nothing consumed.
    if (!ball || ball->HasReported()) return;
    OnBallEnter(*ball);
}

void BallScorePoint::OnBallEnter(IBall& ball) {
    currentBall = &ball;
    BallArea* area = ballArea.Get();
    ball.OnScore(area ? area->GetValue() : 0);
    Flash(ballArea.Get(), ball);
}

void BallCurrencyPoint::OnBallEnter(IBall& ball) {
    currentBall = &ball;
    BallArea* area = ballArea.Get();
    // Read before the flag is set below. With a value of 10 the first ball gets 10 and the next
    // gets 0, though it still flashes the area.
    const int32_t score = isCollected || !area ? 0 : area->GetValue();
    isCollected = true;
    ball.OnScore(score);
    Flash(ballArea.Get(), ball);
    if (engine::GameObject* currency = _currencyObject.Get()) currency->SetActive(false);
}

}  // namespace game
