/*
 * Instantiates the ball template, then initialises the ball and readies it before switching its
 * object off, so callers must activate it themselves.
 */
#include "game/IngameUtils/BallInitializer.h"

#include "game/Ball/Ball.h"

#include "engine/scene/TemplateFactory.h"
#include "engine/scene/Transform.h"

namespace game {

Ball& BallInitializer::CreateNewBall(IScoreSource& source, const engine::Transform& position,
                                     const engine::Prefab* skin) {
    // The quaternion takes w first, so this is no rotation.
    Ball& ball = _templateFactory->Instantiate(ballTemplate, position.Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ball.Initialize(source, skin);
    ball.ReadyToThrow();
    ball.GetGameObject().SetActive(false);
    return ball;
}

void BallInitializer::SetBallSkin(Ball& ball, const engine::Prefab* skin) { ball.SetSkin(skin); }

}  // namespace game
