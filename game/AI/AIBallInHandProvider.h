#pragma once

#include "game/Player/BallInHandProvider.h"

namespace game {

// The ball in an opponent's hand; the opponent sets its hand node and model at the lane set-up.
class AIBallInHandProvider final : public BallInHandProvider {};

}  // namespace game
