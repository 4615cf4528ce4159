/*
 * Adds only a distinct type to State, which GetState<GamePlayState> can check.
 */
#pragma once

#include "game/FSM/State.h"

namespace game {

class GamePlayState final : public State {};

}  // namespace game
