/*
 * Keeps a part swinging between two points by chaining tweens: StartLeg starts one leg, and its
 * completion calls StartLeg with the opposite direction. Only the latest handle is kept, which is
 * enough to stop the chain.
 */
#include "game/Obstacle/ObstacleTween.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenRunner.h"

namespace game {

ObstacleTween::ObstacleTween(const ObstacleTweenData& settings) : _settings(settings) {}

void ObstacleTween::OnEnable() { StartLeg(true); }

void ObstacleTween::OnDisable() { _leg.Kill(); }

void ObstacleTween::StartLeg(bool towardEnd) {
    engine::TweenRunner* runner = GetWorld().GetSystem<engine::TweenRunner>();
    if (!runner) {
        engine::Log::Error("ObstacleTween on " + GetGameObject().Name() + " finds no TweenRunner: it stands still");
        return;
    }
    // Only the target is given, and the duration is fixed: a first leg that starts halfway covers
    // half the distance in the same time, at half the average speed.
    const glm::vec3& target = towardEnd ? _settings.endPoint : _settings.startPoint;
    switch (_settings.tweenType) {
        case TweenType::Move:
            _leg = runner->Move(GetTransform(), target, _settings.tweenDuration);
            break;
        case TweenType::Rotate:
            _leg = runner->Rotate(GetTransform(), target, _settings.tweenDuration);
            break;
        default:
            return;
    }
    // The leg is bound to the part's object: once it is gone, no callback comes.
    _leg.SetEase(_settings.easeType).SetDelay(_settings.delayBetweenTweens).OnComplete([this, towardEnd] {
        StartLeg(!towardEnd);
    });
}

}  // namespace game
