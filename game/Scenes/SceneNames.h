#pragma once

namespace game {

// The first scene holds the root scope and the start-up; the loader brings in the other three.
inline constexpr const char* FIRST_SCENE = "Bootstrap";

}  // namespace game
