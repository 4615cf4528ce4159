#pragma once

#include "engine/ui/UiBuilder.h"

namespace game {

inline constexpr const char* THROW_HINT = "TutorialThrowHint";

// The first match's throw hint, hidden, under a panel of the match: a finger at the bottom of
// an upward track and "SWIPE UP TO THROW". Nothing in it catches the pointer.
engine::GameObject& MakeThrowHint(engine::ui::Parent parent);

}  // namespace game
