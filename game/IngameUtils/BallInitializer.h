#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace engine {
class TemplateFactory;
class Transform;
}  // namespace engine

namespace game {

class Ball;
class IScoreSource;

// Makes balls from the ball template, inactive and ready to throw (player and opponents).
class BallInitializer final : public engine::Component {
public:
    explicit BallInitializer(engine::ComponentPrefab<Ball> ballTemplate) : ballTemplate(std::move(ballTemplate)) {}

    void Construct(engine::TemplateFactory& templateFactory) { _templateFactory = &templateFactory; }

    // At the transform's position with no rotation; skin may be null.
    Ball& CreateNewBall(IScoreSource& source, const engine::Transform& position, const engine::Prefab* skin);
    void SetBallSkin(Ball& ball, const engine::Prefab* skin);

private:
    engine::TemplateFactory* _templateFactory = nullptr;
    engine::ComponentPrefab<Ball> ballTemplate;
};

}  // namespace game
