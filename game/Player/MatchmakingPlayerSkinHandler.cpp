/*
 * Swaps the character on show for a copy of the equipped one and keeps the returned handle, so
 * that the next call can destroy that copy.
 */
#include "game/Player/MatchmakingPlayerSkinHandler.h"

#include "game/Inventory/CharacterSkinItemSO.h"
#include "game/Player/SkinObjects.h"

#include "engine/scene/GameObject.h"

namespace game {

void MatchmakingPlayerSkinHandler::InitializePlayerSkin() {
    const auto* character = dynamic_cast<const CharacterSkinItemSO*>(
        QueryEquippedItem(*_queryService, ItemType::CharacterSkin));
    const engine::Prefab* skin = character ? &character->CharacterTemplate() : nullptr;
    // A null skin still removes the previous character and leaves the handle empty.
    _currentSkinInstance = ReplaceSkinObject(GetGameObject(), _currentSkinInstance, skin,
                                             engine::Transform::FromEulerDegrees({0.0f, FACING_YAW_DEGREES, 0.0f}));
}

}  // namespace game
