#pragma once

#include "game/Geometry/IngameTuning.h"
#include "game/Inventory/ItemLook.h"

#include "engine/scene/Prefab.h"

#include <string>

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class AI;
class CharacterDataContainer;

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

// A body, a head, two arms and the headwear of the look under parent, facing +z, the right hand
// holding the "BallInHand" node (with its hidden strike effect). The animator reacts to "Throw",
// "Win", "Lose", "Idle" and "Matchmaking".
CharacterParts BuildCharacter(engine::GameObject& parent, const CharacterLook& look, const IngameTuning& tuning);

// The reactions of a character's animator, for an animator of the player's own.
void AddCharacterReactions(engine::Animator& animator);

// A character skin's template: a root object named after the skin with the character below it.
engine::Prefab MakeCharacterSkinTemplate(std::string name, const CharacterLook& look, const IngameTuning& tuning);

// An opponent template: the character with AIStateContext, AIBallInHandProvider, the ball
// spawn point in front of it and the AI itself.
engine::ComponentPrefab<AI> MakeOpponentTemplate(const CharacterLook& look, const IngameTuning& tuning);

}  // namespace game
