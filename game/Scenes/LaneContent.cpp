/*
 * Attaches the gameplay components to the objects that the lane geometry has just built: two on
 * the floor, one on each fall trigger and one on the back trigger. The geometry has to come first,
 * because it supplies those objects.
 */
#include "game/Scenes/LaneContent.h"

#include "game/Area/BallBackCollider.h"
#include "game/Area/BallFallCollider.h"
#include "game/Area/FloorAreaCollisionChecker.h"
#include "game/Area/Ground.h"
#include "game/Geometry/LaneGeometry.h"

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"

namespace game {

BallBackCollider& BuildLaneContent(engine::GameObject& parent, const IngameTuning& tuning) {
    engine::GameObject& lane = parent.CreateChild("Lane");
    const LaneObjects objects = LaneGeometry::Build(lane, tuning);
    objects.floor->AddComponent<FloorAreaCollisionChecker>();
    objects.floor->AddComponent<Ground>();
    for (engine::GameObject* fall : objects.fallTriggers) fall->AddComponent<BallFallCollider>();
    return objects.backTrigger->AddComponent<BallBackCollider>();
}

}  // namespace game
