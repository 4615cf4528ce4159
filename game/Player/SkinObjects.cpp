/*
 * Shared helpers for showing equipped skins: one asks the inventory for the equipped item of a
 * type, the other destroys the old skin object and puts a copy of a template in its place. Neither
 * keeps state, so the caller must store the returned handle and pass it in next time.
 */
#include "game/Player/SkinObjects.h"

#include "game/Query/IQueryService.h"
#include "game/Query/Inventory/InventoryQueries.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace game {

const InventoryItemSO* QueryEquippedItem(IQueryService& queryService, ItemType type) {
    const auto equipped = queryService.Query<Inventory::Queries::GetEquippedItemResponse>(
        Inventory::Queries::GetEquippedItemRequest{.ItemType = type});
    return equipped.HasEquipped ? equipped.Item : nullptr;
}

engine::Handle<engine::GameObject> ReplaceSkinObject(engine::GameObject& parent,
                                                     engine::Handle<engine::GameObject> current,
                                                     const engine::Prefab* skinTemplate,
                                                     const glm::quat& worldRotation) {
    // An empty handle, as before the first skin, simply skips the removal.
    if (engine::GameObject* previous = current.Get()) parent.GetWorld().Destroy(*previous);
    // Without a template the call only removes, and the empty handle tells the caller that nothing
    // is shown.
    if (!skinTemplate) return {};
    engine::GameObject& skin = parent.GetScene()->Instantiate(*skinTemplate, parent.GetTransform().Position(),
                                                              worldRotation, &parent);
    // Scale and position are set relative to the parent, overriding the template's own values; the
    // rotation stays as passed in.
    skin.GetTransform().SetLocalScale(glm::vec3(1.0f));
    skin.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    return skin.GetHandle();
}

}  // namespace game
