/*
 * Binds the tuning into two callbacks, so that their callers need to supply just a skin's id and
 * look.
 */
#include "game/Scenes/SkinTemplates.h"

#include "game/Scenes/BallTemplates.h"
#include "game/Scenes/CharacterTemplates.h"

namespace game {

InventoryItemsFile::TemplateMakers MakeSkinTemplateMakers(const IngameTuning& tuning) {
    InventoryItemsFile::TemplateMakers makers;
    const float radius = tuning.ball.radius;
    // Both callbacks outlive this call and therefore capture copies: this one the radius alone,
    // the next the whole tuning.
    makers.ball = [radius](const std::string& id, const BallSkinLook& look) { return MakeBallSkin(id, look, radius); };
    makers.character = [tuning](const std::string& id, const CharacterLook& look) {
        return MakeCharacterSkinTemplate(id, look, tuning);
    };
    return makers;
}

}  // namespace game
