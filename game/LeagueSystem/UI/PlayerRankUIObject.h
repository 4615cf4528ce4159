#pragma once

#include "game/LeagueSystem/UI/RankRowWidget.h"

namespace game {

// The player's own row, laid over the slot of the player's place.
class PlayerRankUIObject final : public RankRowWidget {
public:
    using RankRowWidget::RankRowWidget;
    void SetPlayerRankUIObject(const RankItem& item, const FlagPicture& flag) { Fill(item, flag); }
};

}  // namespace game
