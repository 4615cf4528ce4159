/*
 * Writes one ranking row into its text and flag widgets, skipping those whose handle is null.
 */
#include "game/LeagueSystem/UI/RankRowWidget.h"

#include "game/LeagueSystem/RankItem.h"
#include "game/LeagueSystem/UI/FlagImage.h"

#include "engine/ui/Text.h"

namespace game {

void RankRowWidget::Fill(const RankItem& item, const FlagPicture& flag) {
    // Order 0 shows as 1; widening to 64 bits first keeps the addition from overflowing at the
    // largest order.
    if (engine::Text* text = _parts.order.Get()) text->SetText(std::to_string(static_cast<int64_t>(item.order) + 1));
    if (engine::Text* text = _parts.rankername.Get()) text->SetText(item.name);
    if (engine::Text* text = _parts.score.Get()) text->SetText(std::to_string(item.score));
    if (FlagImage* image = _parts.flagImage.Get()) image->SetFlag(flag);
}

}  // namespace game
