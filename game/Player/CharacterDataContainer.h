#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Animator;
}

namespace game {

// What a character template offers its owner: its animation, the node that holds the ball in
// its hand and its strike-effect object.
class CharacterDataContainer final : public engine::Component {
public:
    CharacterDataContainer(engine::Handle<engine::Animator> animator, engine::Handle<engine::GameObject> ballInHand,
                           engine::Handle<engine::GameObject> strikeEffectObject)
        : animator(animator), ballInHand(ballInHand), strikeEffectObject(strikeEffectObject) {}

    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::GameObject> ballInHand;
    engine::Handle<engine::GameObject> strikeEffectObject;
};

}  // namespace game
