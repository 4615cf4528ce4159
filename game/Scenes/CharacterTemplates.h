#pragma once

#include "game/Geometry/IngameTuning.h"

#include "engine/scene/Prefab.h"

#include <glm/vec4.hpp>

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class AI;
class CharacterDataContainer;

// How a character built from primitives looks.
struct CharacterLook {
    glm::vec4 body;
    glm::vec4 head;
    glm::vec4 limbs;
    float heightScale = 1.0f;  // 1: about 1.75 m
    bool wearsHat = false;
};

// The player's look and the two opponents' (other colours and shapes).
CharacterLook PlayerLook();
CharacterLook OpponentLook(int index);

// Pointers into a built character; valid while it lives.
struct CharacterParts {
    engine::GameObject* model = nullptr;  // carries the Animator and the CharacterDataContainer
    engine::Animator* animator = nullptr;
    engine::GameObject* ballInHand = nullptr;
    engine::GameObject* strikeEffect = nullptr;
    CharacterDataContainer* data = nullptr;
};

// A capsule body, a sphere head and two arms under parent, facing +z, the right hand holding
// the "BallInHand" node (with its hidden strike effect). The animator reacts to "Throw", "Win",
// "Lose", "Idle" and "Matchmaking".
CharacterParts BuildCharacter(engine::GameObject& parent, const CharacterLook& look, const IngameTuning& tuning);

// An opponent template: the character with AIStateContext, AIBallInHandProvider, the ball
// spawn point in front of it and the AI itself.
engine::ComponentPrefab<AI> MakeOpponentTemplate(const CharacterLook& look, const IngameTuning& tuning);

}  // namespace game
