#pragma once

#include "game/Data/ObstacleTweenData.h"

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace game {

// Moves or turns an obstacle part back and forth while enabled, on the world's TweenRunner:
// after the delay to the end point, after the delay back to the start point, and again, endlessly.
// The first leg starts from wherever the part stands. Disabling it (or destroying the part)
// stops the running leg; enabling it again starts over with the leg to the end point. A type
// other than Move or Rotate does not move.
class ObstacleTween final : public engine::Component {
public:
    explicit ObstacleTween(const ObstacleTweenData& settings = {});

    const ObstacleTweenData& Settings() const { return _settings; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void StartLeg(bool towardEnd);

    ObstacleTweenData _settings;
    engine::TweenHandle _leg;  // the leg running now, or waiting out its delay
};

}  // namespace game
