/*
 * Builds the equipped character and passes its hand and strike-effect objects to the hand
 * provider. The base class drives it: InitializeSkin replaces the character and looks up its data
 * container, and OnSkinChanged then repeats the handover. The provider is known only after
 * InitializeWithHandProvider, and until then the handover does nothing.
 */
#include "game/Player/PlayerSkinHandler.h"

#include "game/Inventory/CharacterSkinItemSO.h"
#include "game/Player/CharacterDataContainer.h"
#include "game/Player/PlayerBallInHandProvider.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace game {

PlayerSkinHandler::PlayerSkinHandler(engine::Handle<engine::GameObject> skinParent,
                                     engine::Handle<CharacterDataContainer> character)
    : BaseSkinHandler(skinParent), _characterDataContainer(character) {
    // Registers the scene's character as the current skin, so that the first InstantiateSkin
    // destroys it instead of leaving two characters.
    if (CharacterDataContainer* initial = character.Get()) _currentSkinInstance = initial->GetGameObject().GetHandle();
}

void PlayerSkinHandler::InitializeWithHandProvider(PlayerBallInHandProvider& provider) {
    // The character is built first, so the handover below takes the hand of the new one and not of
    // the one just replaced.
    Initialize();
    _playerBallInHandProvider = engine::Handle<PlayerBallInHandProvider>(&provider);
    GiveHandToProvider();
    provider.InitializeBallInHand();
}

void PlayerSkinHandler::InitializeSkin() {
    const auto* skin = dynamic_cast<const CharacterSkinItemSO*>(EquippedItem());
    // Nothing equipped, or an item that is not a character skin, leaves the present character and
    // its container untouched.
    if (!skin) return;
    engine::GameObject& character = InstantiateSkin(skin->CharacterTemplate());
    _characterDataContainer = engine::Handle<CharacterDataContainer>(
        character.GetComponentInChildren<CharacterDataContainer>(true));
    if (!_characterDataContainer)
        engine::Log::Error(fmt::format("Character skin {} has no CharacterDataContainer", skin->ItemId()));
}

void PlayerSkinHandler::OnSkinChanged() { GiveHandToProvider(); }

void PlayerSkinHandler::GiveHandToProvider() {
    PlayerBallInHandProvider* provider = _playerBallInHandProvider.Get();
    CharacterDataContainer* character = _characterDataContainer.Get();
    if (!provider || !character) return;
    provider->SetBallInHand(character->ballInHand);
    provider->SetStrikeEffectObject(character->strikeEffectObject);
}

}  // namespace game
