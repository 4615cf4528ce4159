/*
 * Fills one row from plain values, turning the numbers into decimal text. Each part is looked up
 * by itself, so a row that lacks one still gets the rest.
 */
#include "game/UI/LosePanelHorizontalObject.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void LosePanelHorizontalObject::SetData(const std::string& name, int32_t score, bool isPlayer, int32_t ticket) {
    if (engine::Text* text = _parts.nameText.Get()) text->SetText(name);
    if (engine::Text* text = _parts.scoreText.Get()) text->SetText(std::to_string(score));
    // Set both ways, so a row filled again for another place loses its old frame.
    if (engine::GameObject* frame = _parts.playerFrame.Get()) frame->SetActive(isPlayer);
    if (engine::Text* text = _parts.ticketText.Get()) text->SetText(std::to_string(ticket));
}

}  // namespace game
