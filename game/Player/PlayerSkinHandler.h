#pragma once

#include "game/Player/BaseSkinHandler.h"

namespace game {

class CharacterDataContainer;
class PlayerBallInHandProvider;

// The player's character in the match: built from the equipped character skin at the player's
// set-up and rebuilt at every equipment change (of either type); the hand provider then takes
// the new character's hand and strike-effect objects. While nothing is equipped the character
// in place stays: at first the scene's own, given at construction.
class PlayerSkinHandler final : public BaseSkinHandler {
public:
    // skinParent: the node the characters stand under; character: the scene's own character,
    // whose object (a child of skinParent) is replaced by the first character skin.
    PlayerSkinHandler(engine::Handle<engine::GameObject> skinParent, engine::Handle<CharacterDataContainer> character);

    // Once, at the player's set-up, before the controller reads CharacterDataContainer: builds the
    // character and subscribes, then gives the character's hand to the provider and initialises it.
    void InitializeWithHandProvider(PlayerBallInHandProvider& provider);

    // The current character's; null when it has none.
    CharacterDataContainer* GetCharacterDataContainer() const { return _characterDataContainer.Get(); }

protected:
    void InitializeSkin() override;
    void OnSkinChanged() override;
    ItemType GetSkinType() const override { return ItemType::CharacterSkin; }

private:
    void GiveHandToProvider();

    engine::Handle<CharacterDataContainer> _characterDataContainer;
    engine::Handle<PlayerBallInHandProvider> _playerBallInHandProvider;
};

}  // namespace game
