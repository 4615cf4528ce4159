/*
 * Adds only a distinct type to State; its callbacks hang on the inherited lists.
 */
#pragma once

#include "game/FSM/State.h"

namespace game {

class MainMenuState final : public State {};

}  // namespace game
