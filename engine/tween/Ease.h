#pragma once

#include <string_view>

namespace engine {

// Easing curves: progress 0..1 in, eased progress out (0 at 0 and exactly 1 at 1; Back and
// Elastic overshoot in between).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int EASE_COUNT = static_cast<int>(Ease::InOutBounce) + 1;

// What a new tween uses unless told otherwise.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// Progress outside [0, 1] is clamped.
float EaseValue(Ease ease, float progress);

std::string_view EaseName(Ease ease);

}  // namespace engine
