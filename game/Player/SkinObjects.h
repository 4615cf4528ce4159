#pragma once

#include "game/SharedTypes/ItemType.h"

#include "engine/scene/Handle.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
class GameObject;
struct Prefab;
}  // namespace engine

namespace game {

class IQueryService;
class InventoryItemSO;

// What every place that shows one of the player's skins does.

// The equipped item of the type; null when nothing is equipped.
const InventoryItemSO* QueryEquippedItem(IQueryService& queryService, ItemType type);

// Destroys current (when it is set), then makes a copy of skinTemplate (when given) as a child of
// parent, at parent's origin with scale one and the given world rotation. Answers the new copy,
// or an empty handle without a template.
engine::Handle<engine::GameObject> ReplaceSkinObject(engine::GameObject& parent,
                                                     engine::Handle<engine::GameObject> current,
                                                     const engine::Prefab* skinTemplate,
                                                     const glm::quat& worldRotation);

}  // namespace game
